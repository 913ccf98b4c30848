/* Watches a folder as another program might, and looks at each file made in it the instant it is
 * told of it: prints "NAME MODE" (the permissions in octal) for each, or "NAME gone" for one
 * removed before it looked, until it is ended. Prints "watching" first, once it is told of every
 * file made. Run as: modes_of_new_files FOLDER. */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include "watched_folder.h"

static int printMode(const char* name, void* folder)
{
    struct stat status;
    if (fstatat(*(const int*)folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0)
        printf("%s %04o\n", name, (unsigned)(status.st_mode & 07777));
    else
        printf("%s gone\n", name);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    int folder = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (folder < 0) {
        perror(argv[1]);
        return 1;
    }
    return watchFolder(argv[1], printMode, &folder);
}
