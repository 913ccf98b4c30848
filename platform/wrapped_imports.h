// The names the linker's --wrap gives a system function an import refers to, for the Windows code
// that takes such calls in its module's place (the add-in's hold on its runtime, the tests' stand-ins
// for the system).
#pragma once

// An import's names (__imp_TlsAlloc; on 32-bit, where every C name starts with an underscore and
// a standard call's name ends with the size of its arguments, __imp__TlsAlloc@0, which the link
// option names without the first underscore) and a C function's.
#if defined(__i386__)
#define CORVALLE_REAL_IMPORT(name, argumentBytes) "___real__imp__" #name "@" #argumentBytes
#define CORVALLE_WRAPPED_IMPORT(name, argumentBytes) "___wrap__imp__" #name "@" #argumentBytes
#define CORVALLE_REAL_FUNCTION(name) "___real_" #name
#define CORVALLE_WRAPPED_FUNCTION(name) "___wrap_" #name
#else
#define CORVALLE_REAL_IMPORT(name, argumentBytes) "__real___imp_" #name
#define CORVALLE_WRAPPED_IMPORT(name, argumentBytes) "__wrap___imp_" #name
#define CORVALLE_REAL_FUNCTION(name) "__real_" #name
#define CORVALLE_WRAPPED_FUNCTION(name) "__wrap_" #name
#endif
