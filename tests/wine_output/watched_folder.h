/* Another program's watch of a folder, for the helpers that play one (modes_of_new_files.c,
 * plant_at_draft.c): each is told of every file made in the folder the instant it is made. */
#include <limits.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <unistd.h>

/* Calls made(NAME, context) for each file made in `folder`, until it returns something other than
 * 0, which this returns; 1 where the folder cannot be watched. Prints "watching" first, once it
 * is told of every file made. */
static int watchFolder(const char* folder, int (*made)(const char* name, void* context), void* context)
{
    const int watch = inotify_init();
    if (watch < 0 || inotify_add_watch(watch, folder, IN_CREATE) < 0) {
        perror(folder);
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
            const int done = made(event->name, context);
            if (done != 0) return done;
        }
    }
}
