// Starts a program and measures it on the X display: milliseconds from exec
// to the first drawing in the window area that no longer shows the root
// colour, the resident memory at that moment, and milliseconds from SIGINT to
// the program's exit. Prints "startup_ms rss_kb shutdown_ms exit_status".
//
// The probe sleeps in poll() on the display connection and learns of each
// drawing from the X Damage extension, so it asks the display server for
// nothing while the program starts; only a damaged rectangle inside the
// window area costs one grab of a single row of it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
    using Clock = std::chrono::steady_clock;

    // Where both measured programs put their window.
    constexpr int areaX = 100, areaY = 0, areaWidth = 1024, areaHeight = 768;
    constexpr double giveUpMs = 30000.0;
    constexpr int settleSeconds = 2;

    double millisecondsSince (Clock::time_point start)
    {
        return std::chrono::duration<double, std::milli> (Clock::now() - start).count();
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

    unsigned long readRootPixel (Display* display, Window root)
    {
        XImage* image = XGetImage (display, root, 0, 0, 1, 1, AllPlanes, ZPixmap);
        const auto pixel = XGetPixel (image, 0, 0) & 0xffffff;
        XDestroyImage (image);
        return pixel;
    }

    // Whether the middle row of a damaged rectangle, clipped to the window
    // area, holds any pixel other than the root colour.
    bool damageShowsDrawing (Display* display, Window root, unsigned long rootPixel, const XRectangle& damaged)
    {
        const int left = std::max ((int) damaged.x, areaX);
        const int right = std::min ((int) damaged.x + (int) damaged.width, areaX + areaWidth);
        const int top = std::max ((int) damaged.y, areaY);
        const int bottom = std::min ((int) damaged.y + (int) damaged.height, areaY + areaHeight);

        if (left >= right || top >= bottom)
            return false;

        XImage* row = XGetImage (display, root, left, (top + bottom) / 2, (unsigned) (right - left), 1, AllPlanes, ZPixmap);

        if (row == nullptr)
            return false;

        bool drawn = false;

        for (int x = 0; x < right - left && ! drawn; ++x)
            drawn = (XGetPixel (row, x, 0) & 0xffffff) != rootPixel;

        XDestroyImage (row);
        return drawn;
    }

    // Waits for the first drawing in the window area; false when none came in time.
    bool waitForFirstDrawing (Display* display, Window root, int damageEventBase, Clock::time_point started)
    {
        const auto rootPixel = readRootPixel (display, root);
        pollfd connection { ConnectionNumber (display), POLLIN, 0 };

        while (millisecondsSince (started) < giveUpMs)
        {
            while (XPending (display) > 0)
            {
                XEvent event;
                XNextEvent (display, &event);

                if (event.type != damageEventBase + XDamageNotify)
                    continue;

                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&> (event);

                if (damageShowsDrawing (display, root, rootPixel, damage.area))
                    return true;
            }

            poll (&connection, 1, 100);
        }

        return false;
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

    int damageEventBase = 0, damageErrorBase = 0;

    if (! XDamageQueryExtension (display, &damageEventBase, &damageErrorBase))
    {
        std::fprintf (stderr, "the display has no Damage extension\n");
        return 2;
    }

    const Window root = DefaultRootWindow (display);
    XDamageCreate (display, root, XDamageReportRawRectangles);
    XSync (display, False);

    const auto started = Clock::now();
    const pid_t child = fork();

    if (child == 0)
    {
        execv (argv[1], argv + 1);
        _exit (127);
    }

    double startupMs = -1.0;
    long rssKb = -1;

    if (waitForFirstDrawing (display, root, damageEventBase, started))
    {
        startupMs = millisecondsSince (started);
        rssKb = residentKilobytes (child);
    }

    std::this_thread::sleep_for (std::chrono::seconds (settleSeconds));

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
