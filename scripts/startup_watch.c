// Watches one start of the game from outside: starts it, then polls the X server for its top-level
// window. Prints the seconds from the start until the window is shown (mapped and viewable), until
// its first frame is drawn (the window holds more than a few colours, which a cleared background
// does not), and the resident memory once the start screen has stood for a second.
// Usage: startup_watch PROGRAM [ARGS...]   (DISPLAY set)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double Seconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;
}

// The first viewable child of the root that is larger than a tooltip.
static Window ShownWindow(Display* d) {
  Window root = DefaultRootWindow(d), parent, *children = NULL, found = 0;
  unsigned int n = 0;
  if (!XQueryTree(d, root, &root, &parent, &children, &n)) return 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable && a.width > 200 && a.height > 200) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

// More than a handful of colours on a grid over the window: a picture, not a cleared background.
// Read a grid row at a time: fetching the whole window on every poll would keep the X server
// (which the program draws through) busy copying megabytes, and delay the very frame it waits for.
static int Drawn(Display* d, Window w) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(d, w, &a)) return 0;
  unsigned long seen[8];
  int colours = 0;
  for (int y = 0; y < a.height && colours < 8; y += 16) {
    XImage* row = XGetImage(d, w, 0, y, (unsigned)a.width, 1, AllPlanes, ZPixmap);
    if (!row) return 0;
    for (int x = 0; x < a.width && colours < 8; x += 16) {
      const unsigned long p = XGetPixel(row, x, 0);
      int known = 0;
      for (int k = 0; k < colours; ++k) known |= seen[k] == p;
      if (!known) seen[colours++] = p;
    }
    XDestroyImage(row);
  }
  return colours >= 8;
}

static long ResidentKb(pid_t pid) {
  char path[64], line[256];
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* f = fopen(path, "r");
  long kb = -1;
  while (f && fgets(line, sizeof line, f)) {
    if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
  }
  if (f) fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "startup_watch: no display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const double start = Seconds();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  double shown = -1, drawn = -1;
  Window w = 0;
  while (drawn < 0 && Seconds() - start < 20) {
    if (!w && (w = ShownWindow(d)) != 0) shown = Seconds() - start;
    if (w && Drawn(d, w)) drawn = Seconds() - start;
    if (drawn < 0) usleep(1000);
  }
  if (drawn >= 0) usleep(1000000);
  const long kb = ResidentKb(pid);
  kill(pid, SIGTERM);
  waitpid(pid, NULL, 0);
  XCloseDisplay(d);
  if (drawn < 0) {
    fprintf(stderr, "startup_watch: no drawn window within 20 s\n");
    return 1;
  }
  printf("%.3f %.3f %.1f\n", shown, drawn, (double)kb / 1024.0);
  return 0;
}
