/* Runs a command on a pseudo-terminal of its own and copies to standard output all the terminal
 * shows; ends with the command's status (2 where the terminal itself failed). Run as:
 * on_terminal COMMAND [ARGUMENT...].
 *
 * It reads until no program holds the terminal any longer: a console's own process (Wine's) writes
 * what the command shows, and Linux hands what is written on to the reading side a moment later.
 * `script` stops reading 10 ms after the command ends, and on a busy machine loses all of it. The
 * terminal's session outlives the command until then: ending it would hang the terminal up under
 * a program still drawing. */
#include <errno.h>
#include <pty.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

static int statusOf(int waited) { return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited); }

static int waitFor(pid_t child)
{
    int waited = 0;
    while (waitpid(child, &waited, 0) < 0)
        if (errno != EINTR) return -1;
    return waited;
}

/* In the session's leader: runs the command, lets go of the terminal once it ends, and keeps the
 * session until the reading side closes ENDED. */
static void leadSession(char** command, int ended)
{
    const pid_t program = fork();
    if (program < 0) _exit(2);
    if (program == 0) {
        close(ended);
        execvp(command[0], command);
        perror(command[0]);
        _exit(127);
    }
    const int waited = waitFor(program);
    for (int stream = 0; stream < 3; ++stream) close(stream);
    char byte;
    while (read(ended, &byte, 1) < 0 && errno == EINTR) {
    }
    _exit(waited < 0 ? 2 : statusOf(waited));
}

/* Copies what the terminal shows until Linux says no program holds it (EIO, once what was
 * written has all been read). */
static int copyAllShown(int terminal)
{
    char shown[4096];
    for (;;) {
        const ssize_t count = read(terminal, shown, sizeof shown);
        if (count > 0) {
            if (fwrite(shown, 1, (size_t)count, stdout) != (size_t)count) return -1;
        }
        else if (count == 0 || errno == EIO) {
            return 0;
        }
        else if (errno != EINTR) {
            return -1;
        }
    }
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fputs("usage: on_terminal COMMAND [ARGUMENT...]\n", stderr);
        return 2;
    }
    int ended[2];
    if (pipe(ended) != 0) {
        perror("on_terminal");
        return 2;
    }
    int terminal = -1;
    const pid_t leader = forkpty(&terminal, NULL, NULL, NULL);
    if (leader < 0) {
        perror("on_terminal");
        return 2;
    }
    if (leader == 0) {
        close(ended[1]);
        leadSession(argv + 1, ended[0]);
    }
    close(ended[0]);
    const int copied = copyAllShown(terminal);
    close(ended[1]);
    const int waited = waitFor(leader);
    if (copied != 0 || fflush(stdout) != 0 || waited < 0) {
        perror("on_terminal");
        return 2;
    }
    return statusOf(waited);
}
