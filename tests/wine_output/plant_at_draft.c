/* Plays another program that puts something at a name the instant a draft appears in a folder: a
 * symbolic link, or a file of its own (mode 600, "theirs"). Watches FOLDER, and when the COUNT-th
 * file whose name starts with ".cv" is made there, makes NAME a link to TARGET (moving what is
 * there to NAME-moved first, for swap), or the file; then prints "planted" and ends. Prints
 * "watching" first, once it is told of every file made. Run as: plant_at_draft FOLDER COUNT link
 * TARGET NAME, plant_at_draft FOLDER COUNT swap TARGET NAME, or plant_at_draft FOLDER COUNT file
 * NAME. */
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include "watched_folder.h"

struct Planting {
    int draftsToCome;
    char** what; /* "link" TARGET NAME, "swap" TARGET NAME, or "file" NAME */
};

static int plant(char** what)
{
    if (strcmp(what[0], "swap") == 0) {
        char moved[PATH_MAX];
        if (snprintf(moved, sizeof moved, "%s-moved", what[2]) >= (int)sizeof moved || rename(what[2], moved) != 0)
            return -1;
    }
    if (strcmp(what[0], "file") != 0) return symlink(what[1], what[2]);
    const int file = open(what[1], O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0) return -1;
    const int written = write(file, "theirs\n", 7) == 7 ? 0 : -1;
    return close(file) == 0 ? written : -1;
}

static int plantAtDraft(const char* name, void* context)
{
    struct Planting* planting = context;
    if (strncmp(name, ".cv", 3) != 0 || --planting->draftsToCome > 0) return 0;
    if (plant(planting->what) != 0) {
        perror("plant_at_draft");
        return 1;
    }
    puts("planted");
    return -1;
}

int main(int argc, char** argv)
{
    if (argc < 5 || argc != (strcmp(argv[3], "file") == 0 ? 5 : 6)) return 2;
    struct Planting planting = {atoi(argv[2]), argv + 3};
    return watchFolder(argv[1], plantAtDraft, &planting) == -1 ? 0 : 1;
}
