// Starts a program and measures it on the X display: milliseconds from exec
// to the first capture in which the window area no longer shows the root
// colour, the resident memory 2 s after that, and milliseconds from SIGINT to
// the program's exit. Prints "startup_ms rss_kb shutdown_ms exit_status".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
    using Clock = std::chrono::steady_clock;

    constexpr int pollPauseMs = 5;

    double millisecondsSince (Clock::time_point start)
    {
        return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
    }

    // Whether any sampled pixel of the area differs from the root colour.
    bool areaIsPainted (Display* display, Window root, unsigned long rootPixel)
    {
        XImage* image = XGetImage (display, root, 100, 0, 1024, 768, AllPlanes, ZPixmap);

        if (image == nullptr)
            return false;

        bool painted = false;

        for (int y = 0; y < 768 && ! painted; y += 4)
            for (int x = 0; x < 1024 && ! painted; x += 4)
                painted = (XGetPixel (image, x, y) & 0xffffff) != (rootPixel & 0xffffff);

        XDestroyImage (image);
        return painted;
    }

    long residentKilobytes (pid_t pid)
    {
        std::ifstream status ("/proc/" + std::to_string (pid) + "/status");
        std::string line;

        while (std::getline (status, line))
            if (line.rfind ("VmRSS:", 0) == 0)
                return std::strtol (line.c_str() + 6, nullptr, 10);

        return -1;
    }
}

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: v5310_startup_probe PROGRAM\n");
        return 2;
    }

    Display* display = XOpenDisplay (nullptr);

    if (display == nullptr)
    {
        std::fprintf (stderr, "no X display\n");
        return 2;
    }

    const Window root = DefaultRootWindow (display);
    XImage* before = XGetImage (display, root, 0, 0, 1, 1, AllPlanes, ZPixmap);
    const unsigned long rootPixel = XGetPixel (before, 0, 0);
    XDestroyImage (before);

    const auto started = Clock::now();
    const pid_t child = fork();

    if (child == 0)
    {
        execv (argv[1], argv + 1);
        _exit (127);
    }

    double startupMs = -1.0;

    while (millisecondsSince (started) < 30000.0)
    {
        if (areaIsPainted (display, root, rootPixel))
        {
            startupMs = millisecondsSince (started);
            break;
        }

        // Polling without a pause would keep the display server from serving
        // the program being measured.
        std::this_thread::sleep_for (std::chrono::milliseconds (pollPauseMs));
    }

    std::this_thread::sleep_for (std::chrono::seconds (2));
    const long rssKb = residentKilobytes (child);

    const auto stopping = Clock::now();
    kill (child, SIGINT);
    int status = 0;
    waitpid (child, &status, 0);
    const double shutdownMs = millisecondsSince (stopping);

    std::printf ("%.1f %ld %.1f %d\n", startupMs, rssKb, shutdownMs,
                 WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status));
    XCloseDisplay (display);
    return 0;
}
