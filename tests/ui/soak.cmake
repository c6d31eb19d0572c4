# Long random drive of the window.
