"""A tiny XDND drag source, for dropping files onto the real program under Xvfb the way a file
manager does, or text the way an editor does: the XdndEnter, XdndPosition and XdndDrop client messages go through the X server
to the program's window, and the program fetches the file list through the XdndSelection
selection, which this source answers. Debian's python3-xlib speaks the X protocol."""

import os
import select
import sys
import time
from urllib.parse import quote

try:
    from Xlib import X, Xatom, display
    from Xlib.protocol import event
except ImportError:
    # python3-xlib installs for Debian's own python3; a python3 of another origin earlier on
    # PATH can still use it, the package being pure Python.
    sys.path.append("/usr/lib/python3/dist-packages")
    from Xlib import X, Xatom, display
    from Xlib.protocol import event

XDND_VERSION = 5
URI_LIST = "text/uri-list"
# The types an editor offers its dragged text under, UTF-8 in each (at most three: more would
# need an XdndTypeList).
TEXT_TYPES = ("text/plain;charset=utf-8", "UTF8_STRING", "text/plain")


class DropRefused(AssertionError):
    pass


def file_uri(path):
    return "file://" + quote(os.path.abspath(path))


class XdndSource:
    def __init__(self, display_name):
        self.display = display.Display(display_name)
        self.root = self.display.screen().root
        self.window = self.root.create_window(-10, -10, 1, 1, 0, 0, X.InputOnly,
                                              X.CopyFromParent)
        self.offered = (URI_LIST,)  # the types the drop offers, and its bytes under each
        self.payload = b""

    def atom(self, name):
        return self.display.intern_atom(name)

    def close(self):
        self.window.destroy()
        self.display.close()

    def send(self, target, message, data):
        """A 32-bit XDND client message from this source to the target window."""
        data = [self.window.id] + list(data)
        data += [0] * (5 - len(data))
        message = event.ClientMessage(window=target, client_type=self.atom(message),
                                      data=(32, data))
        target.send_event(message, event_mask=0)
        self.display.flush()

    def answer_selection_request(self, request):
        """Gives the dropped files' URIs, or the dropped text, to the program that asks."""
        prop = request.property or request.target
        offered = [self.atom(name) for name in self.offered]
        if request.target in offered:
            request.requestor.change_property(prop, request.target, 8, self.payload)
        elif request.target == self.atom("TARGETS"):
            request.requestor.change_property(prop, Xatom.ATOM, 32,
                                              [self.atom("TARGETS")] + offered)
        else:
            prop = X.NONE
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                       selection=request.selection, target=request.target,
                                       property=prop)
        request.requestor.send_event(notify, event_mask=0)
        self.display.flush()

    def wait_for(self, message, timeout):
        """Answers selection requests until the client message arrives; returns its data."""
        deadline = time.monotonic() + timeout
        while True:
            while self.display.pending_events():
                got = self.display.next_event()
                if got.type == X.SelectionRequest:
                    self.answer_selection_request(got)
                elif got.type == X.ClientMessage and got.client_type == self.atom(message):
                    return got.data[1]
            left = deadline - time.monotonic()
            if left <= 0:
                raise DropRefused("no %s from the target" % message)
            select.select([self.display.fileno()], [], [], min(left, 0.1))

    def drop(self, target_id, root_x, root_y, paths, timeout=10.0):
        """Drags the files over the target window at (root_x, root_y) on the screen, and drops
        them there. Fails unless the target accepts the drag and reports the drop finished."""
        uris = "".join(file_uri(path) + "\r\n" for path in paths).encode()
        self.drop_data(target_id, root_x, root_y, (URI_LIST,), uris, timeout)

    def drop_text(self, target_id, root_x, root_y, text, timeout=10.0):
        """Drags text, as UTF-8, over the target window and drops it there, as above."""
        self.drop_data(target_id, root_x, root_y, TEXT_TYPES, text.encode("utf-8"), timeout)

    def drop_data(self, target_id, root_x, root_y, offered, payload, timeout):
        target = self.display.create_resource_object("window", target_id)
        aware = target.get_full_property(self.atom("XdndAware"), Xatom.ATOM)
        if aware is None:
            raise DropRefused("the window takes no drops (no XdndAware)")
        version = min(XDND_VERSION, aware.value[0])
        self.offered, self.payload = offered, payload
        self.window.set_selection_owner(self.atom("XdndSelection"), X.CurrentTime)
        self.display.flush()

        self.send(target, "XdndEnter",
                  [version << 24] + [self.atom(name) for name in offered])
        self.send(target, "XdndPosition", [0, (root_x << 16) | root_y, X.CurrentTime,
                                           self.atom("XdndActionCopy")])
        status = self.wait_for("XdndStatus", timeout)
        if not status[1] & 1:
            self.send(target, "XdndLeave", [])
            raise DropRefused("the window refused the drag")
        self.send(target, "XdndDrop", [0, X.CurrentTime])
        self.wait_for("XdndFinished", timeout)
