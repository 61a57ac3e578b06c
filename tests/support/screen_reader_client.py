#!/usr/bin/python3
"""A screen reader's view of a book program, read over AT-SPI.

screen_reader_client.py fendal|pathwik|places PROGRAM BOOK_FOLDER

Starts a private X server and a private session bus with the accessibility bus on it, runs PROGRAM
in BOOK_FOLDER there and walks it as a screen reader user would, through the accessible objects
alone. The fendal walk reads the table of contents, pages on, opens the first entry, reads the
detail spread, the calendar and a chart of the summary; the pathwik walk reads the table of
contents and the detail spread of the first entry. The places walk runs an expense book at scales
1, 1.5 and 2 and reads where a screen reader's client (a magnifier) finds a few controls, and how
well the screen's picture at each larger scale inside those places matches the picture at scale 1
inside the places read there. Every line it prints is one thing it read, its fields separated by tabs:

    app <name>                     the program, as the desktop announces it
    toc <name> <description>       a summary button of the first spread
    unnamed <role>                 a focusable object of the table of contents without a name
    toc2 <name>                    a summary button after Pg Dn
    told <name>                    a changed name that the program told of (after Pg Dn, Switch)
    page <left> <right>            the page numbers shown
    help <button> <description>    a command button of the table of contents
    field <name> <value> <kind>    a field of the detail spread, "editable" or "read only"
    day <name> <selected> <parent role> <rows> <columns> <row> <column> <column heading>
                                   a day cell of the calendar (blank cells left out), and where
                                   it stands in its table
    arrow <name>                   a month button of the calendar
    column <name> <lines>          a column of the summary window, its lines joined by " | "
    chart <role> <name> <value>    a part of the Chart Window
    chart2 <role> <name> <value>   the same after Switch
    place <scale> <what> <x> <y> <width> <height>
                                   where a control is on the screen, in its pixels: a summary
                                   button, a command button, an edit field and its first character
    match <scale> <what> <share>   the share of the pixels inside the place at the scale that show
                                   what the pixel at the same spot of the place at scale 1 shows
    logical <scale> <what> <share> the same for the place at scale 1 taken as a place at the scale
    done                           the walk ended

Exit status 0 when the walk ended, 1 (with the reason on standard error) when not.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIMEOUT = 20  # seconds to wait for one thing to show


# The screen of the places walk holds the book window at twice its size.
SCREEN = {"places": "2048x1536x24"}
PLACES_SCALES = ("1", "1.5", "2")
# Two pixels look alike when their red, green and blue differ by at most this much in all: the
# toolkit draws the edges of text and frames a little differently at each scale.
ALIKE = 96


def outer(walk_name, program, folder):
    if walk_name != "places":
        return run_walk(walk_name, program, folder, {})
    shots = tempfile.mkdtemp(prefix="a11y-shots-")
    try:
        places = {}
        for scale in PLACES_SCALES:
            status = run_walk(walk_name, program, folder,
                              {"QT_SCALE_FACTOR": scale, "A11Y_SHOTS": shots,
                               "A11Y_SCALE": scale})
            if status != 0:
                return status
        with open(os.path.join(shots, "places")) as f:
            for line in f:
                scale, what, *rect = line.split("\t")
                places[(scale, what)] = [int(v) for v in rect]
        for scale in PLACES_SCALES[1:]:
            for what in PLACE_SHOTS:
                one, there = places[("1", what)], places[(scale, what)]
                once = XwdPicture(os.path.join(shots, "1-" + PLACE_SHOTS[what]))
                scaled = XwdPicture(os.path.join(shots, scale + "-" + PLACE_SHOTS[what]))
                emit("match", scale, what, "%.3f" % share_alike(scaled, there, once, one))
                emit("logical", scale, what, "%.3f" % share_alike(scaled, one, once, one))
        emit("done")
        return 0
    finally:
        shutil.rmtree(shots, ignore_errors=True)


def run_walk(walk_name, program, folder, settings):
    runtime = tempfile.mkdtemp(prefix="a11y-runtime-")
    os.chmod(runtime, 0o700)
    fbdir = tempfile.mkdtemp(prefix="a11y-screen-")
    read_end, write_end = os.pipe()
    # Xvfb picks a free display itself and writes its number into the pipe. Without -noreset the
    # server resets whenever its last client leaves, and refuses connections while it does: the
    # accessibility library of the walk reads the bus address from the root window with a short
    # connection of its own, and a program that connected in that moment could not open the display.
    # The screen's picture is kept in a file of fbdir, which the places walk copies.
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
         SCREEN.get(walk_name, "1024x768x24"), "-nolisten", "tcp", "-noreset", "-fbdir", fbdir],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as pipe:
            display = pipe.readline().strip()
        if not display:
            sys.exit("Xvfb gave no display")
        # The program speaks to the accessibility bus whether or not a screen reader said so.
        env = dict(os.environ, DISPLAY=":" + display, XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   A11Y_SCREEN=os.path.join(fbdir, "Xvfb_screen0"), **settings)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        # The session, the walk and the program in a process group of their own, all ended if the
        # walk does not end in time.
        inner = subprocess.Popen(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
             walk_name, program, folder], env=env, start_new_session=True)
        try:
            return inner.wait(timeout=150)
        except subprocess.TimeoutExpired:
            os.killpg(inner.pid, signal.SIGKILL)
            inner.wait()
            sys.exit("the walk did not end in time")
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)
        shutil.rmtree(fbdir, ignore_errors=True)


class XwdPicture:
    """A screen's picture as Xvfb keeps it: an XWD file of 32-bit pixels."""

    def __init__(self, path):
        import struct
        with open(path, "rb") as f:
            data = f.read()
        header = struct.unpack(">25I", data[:100])
        (header_size, _, _, _, self.width, self.height, _, byte_order, _, _, _, bits_per_pixel,
         self.bytes_per_line) = header[:13]
        colours = header[19]
        if bits_per_pixel != 32:
            sys.exit("a screen of %d bits a pixel" % bits_per_pixel)
        self.little = byte_order == 0
        self.pixels = data[header_size + 12 * colours:]

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        k = y * self.bytes_per_line + 4 * x
        p = self.pixels[k:k + 4]
        return (p[2], p[1], p[0]) if self.little else (p[1], p[2], p[3])


def share_alike(picture, place, model, model_place):
    """The share of the pixels of `picture` in `place` that look like a pixel of `model` at the
    same spot of `model_place` or next to it (an edge of the larger picture falls between two
    pixels of the smaller one)."""
    x, y, w, h = place
    mx, my, mw, mh = model_place
    if w <= 0 or h <= 0 or mw <= 0 or mh <= 0:
        return 0.0

    def looks_like(a, bx, by):
        for dy in (0, -1, 1):
            for dx in (0, -1, 1):
                b = model.at(bx + dx, by + dy)
                if b is not None and sum(abs(u - v) for u, v in zip(a, b)) <= ALIKE:
                    return True
        return False

    alike = 0
    for j in range(h):
        for i in range(w):
            a = picture.at(x + i, y + j)
            if a is not None and looks_like(a, mx + i * mw // w, my + j * mh // h):
                alike += 1
    return alike / (w * h)


# The walk, inside the private session.

def pump_events():
    """Hands the events that have come to their listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, find):
    deadline = time.time() + TIMEOUT
    while time.time() < deadline:
        pump_events()
        try:
            found = find()
        except Exception:  # an object went away while it was read: read again
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("not shown: " + what)


def walk(node):
    """Every object under `node`, depth first."""
    try:
        count = node.childCount
    except Exception:
        return
    for k in range(count):
        try:
            child = node.getChildAtIndex(k)
        except Exception:
            continue
        if child is None:
            continue
        yield child
        yield from walk(child)


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def role(node):
    return node.getRoleName()


def text_of(node):
    """The text an edit field holds."""
    try:
        t = node.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return ""


def shown(app, wanted_role):
    return [n for n in walk(app) if role(n) == wanted_role and showing(n)]


def button(app, name):
    for n in shown(app, "push button"):
        if n.name == name:
            return n
    return None


def press(node):
    action = node.queryAction()
    for k in range(action.nActions):
        if action.getName(k) in ("Press", "press", "click"):
            action.doAction(k)
            return
    raise SystemExit("no press action on " + node.name)


def press_button(app, name):
    press(wait_for("button " + name, lambda: button(app, name)))


def emit(*fields):
    print("\t".join(str(f).replace("\t", " ").replace("\n", "\\n") for f in fields), flush=True)


# The summary buttons are described by their help's caption.
SUMMARY_BUTTON = {"fendal": "EXPENSE SUMMARY BUTTON", "pathwik": "TRIP SUMMARY BUTTON",
                  "places": "EXPENSE SUMMARY BUTTON"}
summary_button = SUMMARY_BUTTON["fendal"]


def summary_buttons(app):
    return [n for n in shown(app, "push button") if n.description == summary_button]


def focusable(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_FOCUSABLE)


def read_table_of_contents(app):
    buttons = wait_for("the table of contents", lambda: summary_buttons(app))
    for b in buttons:
        emit("toc", b.name, b.description)
    for n in walk(app):
        if showing(n) and focusable(n) and not n.name and role(n) not in ("frame", "filler"):
            emit("unnamed", role(n))
    for b in shown(app, "push button"):
        if b.description and b.description != summary_button:
            emit("help", b.name, b.description)


def left_edge(node):
    import pyatspi
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def page_numbers(app):
    labels = sorted((n for n in shown(app, "label") if n.name.strip().isdigit()), key=left_edge)
    return [n.name.strip() for n in labels] if len(labels) == 2 else None


# The names that the program told a listening screen reader of, as they read when told.
told = []


def listen(event):
    told.append(event.source.name)


def wait_until_told(what, name):
    wait_for(what, lambda: name in told or None)
    emit("told", name)


def read_second_spread(app):
    first = summary_buttons(app)[0].name
    press_button(app, "PgDn")
    # The buttons are filled anew: wait until the first one reads another entry.
    wait_for("the second spread", lambda: summary_buttons(app)[0].name != first or None)
    wait_until_told("the news of the second spread", summary_buttons(app)[0].name)
    for b in summary_buttons(app):
        emit("toc2", b.name)
    emit("page", *wait_for("the page numbers", lambda: page_numbers(app)))
    press_button(app, "First")
    wait_for("the first spread", lambda: summary_buttons(app)[0].name == first or None)


def fields(app):
    # An editable combo box is read through its edit field, which has the focus while typing.
    found = [n for n in walk(app) if role(n) in ("text", "entry") and showing(n) and n.name]
    return found or None


def read_detail_spread(app):
    press(summary_buttons(app)[0])
    import pyatspi
    for f in wait_for("the detail spread", lambda: fields(app)):
        states = f.getState()
        editable = (states.contains(pyatspi.STATE_EDITABLE)
                    and not states.contains(pyatspi.STATE_READ_ONLY))
        emit("field", f.name, text_of(f), "editable" if editable else "read only")


def read_calendar(app):
    press_button(app, "Calendar")
    cells = wait_for("the calendar",
                     lambda: [n for n in shown(app, "table cell") if n.name] or None)
    import pyatspi
    for c in cells:
        # Where the cell stands, as a reader asks its table.
        table = c.parent
        grid = table.queryTable()
        index = c.getIndexInParent()
        column = grid.getColumnAtIndex(index)
        emit("day", c.name, c.getState().contains(pyatspi.STATE_SELECTED), role(table),
             grid.nRows, grid.nColumns, grid.getRowAtIndex(index), column,
             grid.getColumnDescription(column))
    for name in ("Previous month", "Next month"):
        if button(app, name):
            emit("arrow", name)
    press_button(app, "Cancel")
    wait_for("the calendar closed", lambda: not shown(app, "table cell") or None)


def read_chart(app):
    press_button(app, "Tableof")
    wait_for("the table of contents again", lambda: summary_buttons(app))
    press_button(app, "Summary")
    for column in wait_for("the summary window", lambda: fields(app)):
        emit("column", column.name, " | ".join(text_of(column).splitlines()))
    press_button(app, "Count")

    def chart_window():
        for frame in app:
            if frame is not None and frame.name == "Chart Window":
                parts = [n for n in walk(frame) if role(n) in ("list item", "heading", "label")]
                return parts or None
        return None

    def emit_parts(kind, parts):
        for part in parts:
            value = ""
            try:
                value = part.queryValue().currentValue
            except NotImplementedError:
                pass
            emit(kind, role(part), part.name, value)

    parts = wait_for("the Chart Window", chart_window)
    emit_parts("chart", parts)
    # Switch shows the values in place of the shares: the legend's lines read anew.
    def first_slot(parts):
        return [p.name for p in parts if role(p) == "list item"][0]

    shares = first_slot(parts)

    def switched():
        parts = chart_window()
        return parts if parts and first_slot(parts) != shares else None

    press_button(app, "Switch")
    parts = wait_for("the values in the legend", switched)
    wait_until_told("the news of the values", first_slot(parts))
    emit_parts("chart2", parts)


# The controls whose places the places walk reads, and the picture that shows each.
PLACE_SHOTS = {"summary button": "toc", "command button": "toc", "edit field": "spread",
               "first character": "spread"}


def extents(node):
    import pyatspi
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return [e.x, e.y, e.width, e.height]


def keep_place(what, rect):
    scale = os.environ["A11Y_SCALE"]
    emit("place", scale, what, *rect)
    with open(os.path.join(os.environ["A11Y_SHOTS"], "places"), "a") as f:
        f.write("\t".join([scale, what] + [str(v) for v in rect]) + "\n")


def keep_screen(name):
    """The screen's picture once the program has painted what it shows."""
    time.sleep(1)
    shutil.copyfile(os.environ["A11Y_SCREEN"],
                    os.path.join(os.environ["A11Y_SHOTS"], os.environ["A11Y_SCALE"] + "-" + name))


def read_places(app):
    buttons = wait_for("the table of contents", lambda: summary_buttons(app))
    keep_place("summary button", extents(buttons[0]))
    keep_place("command button", extents(wait_for("button Search", lambda: button(app, "Search"))))
    keep_screen("toc")
    press(buttons[0])
    date = wait_for("the detail spread", lambda: fields(app))[0]
    keep_place("edit field", extents(date))
    import pyatspi
    c = date.queryText().getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    keep_place("first character", list(c))
    keep_screen("spread")


WALKS = {
    "fendal": [read_table_of_contents, read_second_spread, read_detail_spread, read_calendar,
               read_chart],
    "pathwik": [read_table_of_contents, read_detail_spread],
    "places": [read_places],
}


def inner(walk_name, program, folder):
    import pyatspi
    global summary_button
    summary_button = SUMMARY_BUTTON[walk_name]
    book = subprocess.Popen([program], cwd=folder, stdout=subprocess.DEVNULL)
    try:
        desktop = pyatspi.Registry.getDesktop(0)

        def application():
            for app in desktop:
                if app is not None and app.get_process_id() == book.pid:
                    return app
            return None

        app = wait_for("the program on the accessibility bus", application)
        if walk_name != "places":
            emit("app", app.name)
        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
        for step in WALKS[walk_name]:
            step(app)
        if walk_name != "places":
            emit("done")
        return 0
    finally:
        book.send_signal(signal.SIGTERM)
        try:
            book.wait(10)
        except subprocess.TimeoutExpired:
            book.kill()


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3], sys.argv[4]))
    if len(sys.argv) != 4 or sys.argv[1] not in WALKS:
        sys.exit(__doc__)
    sys.exit(outer(sys.argv[1], sys.argv[2], sys.argv[3]))
