"""Another program's clipboard, for pasting into the real program under Xvfb: this owner takes
the CLIPBOARD selection with a window of its own and answers the program's requests for its
targets and its UTF-8 text from a thread, as a text editor or a browser would, until closed.
Debian's python3-xlib speaks the X protocol."""

import select
import sys
import threading

try:
    from Xlib import X, Xatom, display
    from Xlib.protocol import event
except ImportError:
    # python3-xlib installs for Debian's own python3 (see xdnd_source.py).
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, Xatom, display
    from Xlib.protocol import event


class ClipboardOwner:
    def __init__(self, display_name, text):
        self.display = display.Display(display_name)
        self.window = self.display.screen().root.create_window(-10, -10, 1, 1, 0, 0,
                                                               X.InputOnly, X.CopyFromParent)
        self.text = text.encode("utf-8")
        self.clipboard = self.display.intern_atom("CLIPBOARD")
        self.targets = self.display.intern_atom("TARGETS")
        self.utf8 = self.display.intern_atom("UTF8_STRING")
        self.plain_utf8 = self.display.intern_atom("text/plain;charset=utf-8")
        self.window.set_selection_owner(self.clipboard, X.CurrentTime)
        self.display.flush()
        if self.display.get_selection_owner(self.clipboard) != self.window:
            raise AssertionError("the clipboard could not be taken")
        self.stopping = False
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def answer(self, request):
        prop = request.property or request.target
        if request.target == self.targets:
            request.requestor.change_property(prop, Xatom.ATOM, 32,
                                              [self.targets, self.utf8, self.plain_utf8])
        elif request.target in (self.utf8, self.plain_utf8):
            request.requestor.change_property(prop, request.target, 8, self.text)
        else:
            prop = X.NONE
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                       selection=request.selection, target=request.target,
                                       property=prop)
        request.requestor.send_event(notify, event_mask=0)
        self.display.flush()

    def serve(self):
        while not self.stopping:
            while self.display.pending_events():
                got = self.display.next_event()
                if got.type == X.SelectionRequest:
                    self.answer(got)
            select.select([self.display.fileno()], [], [], 0.1)

    def close(self):
        self.stopping = True
        self.thread.join(5.0)
        self.window.destroy()
        self.display.close()
