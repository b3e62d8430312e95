#pragma once

// Tests that open real top-level windows run under xvfb-run and are skipped
// without a display. Call this first: it tells whether there is a display and,
// when there is, makes X errors harmless. Without a window manager some of the
// hints a window sets name atoms that do not exist; an application ignores
// such errors, a test process must say so itself or Xlib ends it.
bool prepareRealDisplay();
