/* Plays another program that puts something at a name the instant a draft appears in a folder: a
 * symbolic link, or a file of its own (mode 600, "theirs"). Watches FOLDER, and when the COUNT-th
 * file whose name starts with ".cv" is made there, makes NAME a link to TARGET, or the file; then
 * prints "planted" and ends. Prints "watching" first, once it is told of every file made. Run as:
 * plant_at_draft FOLDER COUNT link TARGET NAME, or plant_at_draft FOLDER COUNT file NAME. */
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/inotify.h>
#include <unistd.h>

static int plant(char** what)
{
    if (strcmp(what[0], "link") == 0) return symlink(what[1], what[2]);
    const int file = open(what[1], O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (file < 0) return -1;
    const int written = write(file, "theirs\n", 7) == 7 ? 0 : -1;
    return close(file) == 0 ? written : -1;
}

int main(int argc, char** argv)
{
    if (argc < 5 || (strcmp(argv[3], "link") == 0 ? argc != 6 : argc != 5)) return 2;
    const int watch = inotify_init();
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_CREATE) < 0) {
        perror(argv[1]);
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("watching");
    int drafts = atoi(argv[2]);
    char events[sizeof(struct inotify_event) + NAME_MAX + 1] __attribute__((aligned(8)));
    for (;;) {
        const ssize_t size = read(watch, events, sizeof events);
        if (size <= 0) return 1;
        for (char* at = events; at < events + size;) {
            const struct inotify_event* event = (const struct inotify_event*)at;
            at += sizeof *event + event->len;
            if (event->len == 0 || strncmp(event->name, ".cv", 3) != 0 || --drafts > 0) continue;
            if (plant(argv + 3) != 0) {
                perror(argv[argc - 1]);
                return 1;
            }
            puts("planted");
            return 0;
        }
    }
}
