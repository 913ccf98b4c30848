// Identifiers of the add-in's dialog templates, controls and pictures: read by the resource
// compiler and by the code that builds the dialogs, so each number is written once. Plain
// #defines, because the resource compiler reads nothing else.
#pragma once

// The trace window.
#define IDD_TRACE_WINDOW 5003
#define IDC_TRACE_TEXT 5005
#define IDC_TRACE_LEVEL 5009
#define IDC_TRACE_LEVEL_LABEL 5010
#define IDC_TRACE_LEVEL_SPIN 5012

// The splash dialog and its picture.
#define IDD_SPLASH 5011
#define IDC_SPLASH_NOTICE 5007
#define IDC_SPLASH_EDITION 5008
#define IDB_SPLASH 5031

// The message dialog.
#define IDD_MESSAGE 5032
#define IDC_MESSAGE_FIRST 5021
#define IDC_MESSAGE_SECOND 5022

// The progress dialog.
#define IDD_PROGRESS 5014
#define IDC_PROGRESS_BAR 5013
#define IDC_PROGRESS_TEXT 5002

// Carried in the file for the add-in's future operations; no code loads them.
#define IDD_RUNNING 5013
#define IDC_RUNNING_OK 5015
#define IDB_PICTURE 5022
#define IDI_ADDIN 5015
