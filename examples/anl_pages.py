"""The pages of a STAAD analysis output (an ANL file) as the generators of
the example and of the test fixtures write them: page headings every
PAGE_LINES lines, CR LF line ends, and the echo of the input file with its
line numbers."""

PAGE_LINES = 56


class Output:
    """Collects the printed lines and starts a new page every PAGE_LINES.
    Each heading names title and the page; with plain_first_page the first
    page's heading is its number alone."""

    def __init__(self, title, plain_first_page=False):
        self.lines = []
        self.page = 0
        self.on_page = PAGE_LINES
        self.title = title
        self.plain_first_page = plain_first_page

    def heading(self):
        self.page += 1
        if self.page == 1 and self.plain_first_page:
            self.lines.append(" \f" + " " * 64 + "PAGE NO.    %d" % self.page)
        else:
            self.lines.append(" \f    %-56s-- PAGE NO.%5d" % (self.title, self.page))
            self.lines.append(" " * 8)
        self.on_page = 2

    def put(self, text=""):
        if self.on_page >= PAGE_LINES:
            self.heading()
        self.lines.append(text)
        self.on_page += 1

    def text(self):
        return "".join(line.rstrip("\n") + "\r\n" for line in self.lines)


class Echo:
    """The echo of the input file: line numbers right-aligned in six columns.
    With comments, a comment line (one number skipped before it) follows
    the command of each section and stands inside its data, and page_break
    starts a new page."""

    def __init__(self, out, comments=False):
        self.out = out
        self.number = 0
        self.comments = comments

    def __call__(self, command):
        self.number += 1
        self.out.put("%6d. %s" % (self.number, command))

    def comment(self, text):
        if self.comments:
            self.number += 1
            self(text)

    def page_break(self):
        if self.comments:
            self.out.heading()
