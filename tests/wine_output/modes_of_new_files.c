/* Watches a folder as another program might, and looks at each file made in it the instant it is
 * told of it: prints "NAME MODE" (the permissions in octal) for each, or "NAME gone" for one
 * removed before it looked, until it is ended. Prints "watching" first, once it is told of every
 * file made. Run as: modes_of_new_files FOLDER. */
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const int watch = inotify_init();
    const int folder = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (watch < 0 || folder < 0 || inotify_add_watch(watch, argv[1], IN_CREATE) < 0) {
        perror(argv[1]);
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("watching");
    char events[sizeof(struct inotify_event) + NAME_MAX + 1] __attribute__((aligned(8)));
    for (;;) {
        const ssize_t size = read(watch, events, sizeof events);
        if (size <= 0) return 1;
        for (char* at = events; at < events + size;) {
            const struct inotify_event* event = (const struct inotify_event*)at;
            at += sizeof *event + event->len;
            if (event->len == 0) continue;
            struct stat status;
            if (fstatat(folder, event->name, &status, AT_SYMLINK_NOFOLLOW) == 0)
                printf("%s %04o\n", event->name, (unsigned)(status.st_mode & 07777));
            else
                printf("%s gone\n", event->name);
        }
    }
}
