#!/usr/bin/env python3
"""Both book programs' CSV in the hands of real clients, under the C, French and German locales:
LibreOffice and gnumeric open the export with every amount and date a number of the book's value,
sqlite3 imports it with the book's texts, and a spreadsheet's re-save imported into a new, empty
book gives the same book, byte for byte. The --locale export opens as a double-clicked file with
every amount a number and imports back as the same book; another program's sheet, made in each
client under a locale with a decimal comma and saved as CSV, imports by its own column names.

    spreadsheet_clients_test.py FENDAL PATHWIK
"""
import csv
import datetime
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile
import xml.etree.ElementTree as ET

PROGRAMS = {}
# The locales to try; SPREADSHEET_LOCALES may name fewer, so that each runs as a test of its own.
LOCALES = os.environ.get("SPREADSHEET_LOCALES", "C.UTF-8 fr_FR.UTF-8 de_DE.UTF-8").split()
# LibreOffice's CSV filter: comma, double quote, UTF-8, from line 1; the numbers in the dot form
# (the language English (USA), as a user picks it in the Text Import dialog).
LO_CSV_IN = "CSV:44,34,76,1,,1033"
LO_CSV_OUT = "csv:Text - txt - csv (StarCalc):44,34,76,1"
# As a user under a locale with a decimal comma saves a sheet as CSV: semicolons, UTF-8.
LO_CSV_OUT_SEMICOLON = "csv:Text - txt - csv (StarCalc):59,34,76,1"
# What LibreOffice's Text Import dialog offers for a file opened by a double click, before the user
# has changed anything: comma, semicolon and tab as separators, double quote, UTF-8 (as the
# byte-order mark tells), from line 1, the language "Default" (the user's locale), quoted fields
# not taken as texts, no special numbers.
LO_CSV_DOUBLE_CLICK = "CSV:44/59/9,34,76,1,,0,false,false"

# Each book: its header, and rows of the entries' texts as the book holds them (line breaks CR LF),
# with the kind of each column: "date", "amount" or "text".
EXPENSE_HEADER = ["Entry Date", "Note Header", "Service/Purchase Description", "Category", "Cost",
                  "Total", "Odometer State", "Place Name and Address", "Phone"]
EXPENSES = [
    ["1998-01-05", "Full tank", "Unleaded, 40 l\r\nat the motorway", "Fuel", "35.50", "",
     "12345.00", "Garage Müller\r\nHauptstraße 1", "(0161)496-0000"],
    ["1998-01-05", 'The "big" service', "", "Service", "1234.56", "", "12400.00", "", ""],
    ["1998-02-28", "Crème de vidange; 5W-30", "Œil sur l’huile", "Oil", "0.05", "", "", "", ""],
    ["1999-12-31", "", "", "Tyres", "999999.99", "", "999999.00", "Pneus & Cie", "555-0100"],
    # Texts that a spreadsheet would run, a refund, and a phone as an old book holds it.
    ["2000-01-02", '=HYPERLINK("http://example.com/","click")', "-5 W\r\n@noon", "+Refund",
     "-15.00", "", "", "=1+1", "(555) 123-4567"],
]
EXPENSE_KINDS = ["date", "text", "text", "text", "amount", "amount", "amount", "text", "text"]
TRIP_HEADER = ["Trip Date", "Trip Name", "Notes", "Distance", "Total"]
TRIPS = [
    ["2001-03-01", "To the coast", "Rain, then sun\r\nstopped twice", "412.30", ""],
    ["2001-03-02", "Back \"home\"", "", "0.70", ""],
    ["2001-03-02", "Zürich – Genève", "", "1000.00", ""],
    ["2001-03-03", "-5 km detour", "=SUM(1,2)", "5.00", ""],
]
TRIP_KINDS = ["date", "text", "text", "amount", "amount"]


# Another program's sheet of car costs, made in each client under a locale: the locale's own
# column names, day-first dates and decimal commas; the book's columns each header cell stands for.
# Each entry: date, odometer reading, cost, description, category.
SHEET_ENTRIES = [
    ("1998-01-05", 12345, "35.50", "Volltanken, Autobahn; A7", "Kraftstoff"),
    ("1998-02-28", 12400, "1234.56", "Inspektion", "Wartung"),
    ("1999-12-31", None, "-15.00", "Erstattung", "Wartung"),
]
SHEET_COLUMNS = ["Entry Date", "Odometer State", "Cost", "Service/Purchase Description", "Category"]
SHEETS = {
    "de_DE.UTF-8": (["Datum", "Kilometerstand", "Betrag", "Beschreibung", "Kategorie"], "."),
    "fr_FR.UTF-8": (["Date", "Kilométrage", "Montant", "Description", "Catégorie"], "/"),
}
# An entry of the book before the sheet is imported into it.
SHEET_BOOK = ["1997-12-01", "", "", "Kraftstoff", "10.00", "", "", "", ""]


def sheet_date_format(locale):
    """The --date-format of the sheet's dates: day first, with the locale's separator."""
    return "DD{0}MM{0}YYYY".format(SHEETS[locale][1])


def xml_text(text):
    return text.replace("&", "&amp;").replace("<", "&lt;")


def sheet_book_rows():
    """The expense book's export after the sheet's import: its first entry and the sheet's."""
    rows = [SHEET_BOOK] + [[date, "", text, category, cost, "", "%d.00" % km if km else "", "", ""]
                           for date, km, cost, text, category in SHEET_ENTRIES]
    return with_totals(rows, 4, 5)


def with_totals(rows, amount, total):
    """The rows as the book exports them: each total the sum of the amounts so far."""
    cents = 0
    out = []
    for row in sorted(rows, key=lambda r: r[0]):  # sorted by date, ties in the order given
        cents += round(float(row[amount]) * 100)
        row = list(row)
        row[total] = "%d.%02d" % (cents // 100, cents % 100)
        out.append(row)
    return out


BOOKS = {
    "fendal": (EXPENSE_HEADER, with_totals(EXPENSES, 4, 5), EXPENSE_KINDS),
    "pathwik": (TRIP_HEADER, with_totals(TRIPS, 3, 4), TRIP_KINDS),
}


FORMULA_STARTS = ("=", "+", "-", "@", "\t", "\r")


def guarded(text):
    """A text as the export writes it: an apostrophe before what a spreadsheet would run."""
    return "'" + text if text.lstrip("'").startswith(FORMULA_STARTS) else text


def as_exported(rows, kinds):
    """The rows as the export writes their cells: texts guarded, line breaks in them as LF."""
    return [[guarded(cell).replace("\r\n", "\n") if kind == "text" else cell
             for cell, kind in zip(row, kinds)] for row in rows]


def csv_text(header, rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\r\n").writerows([header] + rows)
    return out.getvalue().encode("utf-8")


def folder_bytes(folder):
    """Every file of the folder with its bytes."""
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            files[name] = f.read()
    return files


def run(args, cwd, env=None, check=True):
    result = subprocess.run(args, cwd=cwd, env=env, capture_output=True, timeout=300)
    if check and result.returncode != 0:
        raise AssertionError("%s failed (%d): %s" % (args, result.returncode,
                                                     result.stderr.decode(errors="replace")))
    return result


def locale_env(locale, home):
    env = dict(os.environ, LC_ALL=locale, LANG=locale, LANGUAGE="", HOME=home)
    env.pop("DISPLAY", None)
    env.pop("QT_QPA_PLATFORM", None)
    return env


def excel_date(text):
    return (datetime.date.fromisoformat(text) - datetime.date(1899, 12, 30)).days


def xlsx_cells(path):
    """The cells of the first sheet: {(row, column): (is_number, text)}, both from 0."""
    ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
    with zipfile.ZipFile(path) as z:
        shared = []
        if "xl/sharedStrings.xml" in z.namelist():
            for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", ns):
                shared.append("".join(t.text or "" for t in si.iter("{%s}t" % ns["m"])))
        sheet = ET.fromstring(z.read("xl/worksheets/sheet1.xml"))
    cells = {}
    for c in sheet.iter("{%s}c" % ns["m"]):
        ref = re.match(r"([A-Z]+)(\d+)", c.get("r"))
        column = 0
        for letter in ref.group(1):
            column = column * 26 + ord(letter) - 64
        key = (int(ref.group(2)) - 1, column - 1)
        kind = c.get("t", "n")
        v = c.find("m:v", ns)
        if kind == "s":
            cells[key] = (False, shared[int(v.text)])
        elif kind == "inlineStr":
            cells[key] = (False, "".join(t.text or "" for t in c.iter("{%s}t" % ns["m"])))
        elif kind == "str":
            cells[key] = (False, v.text or "")
        elif v is not None:
            cells[key] = (True, v.text)
    return cells


class SpreadsheetClients(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name

    def tearDown(self):
        self.folder.cleanup()

    def folder_for(self, *parts):
        path = os.path.join(self.root, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def make_book(self, program):
        """The book of the program's rows, imported into a new book, and exported as book.csv."""
        header, rows, _ = BOOKS[program]
        book = self.folder_for(program, "book")
        with open(os.path.join(book, "rows.csv"), "wb") as f:
            f.write(csv_text(header, rows))
        run([PROGRAMS[program], "--import-csv", "rows.csv"], book)
        run([PROGRAMS[program], "--export-csv", "-o", "book.csv"], book)
        return book

    def export(self, program, book, env=None):
        return run([PROGRAMS[program], "--export-csv"], book, env).stdout

    def locale_export(self, program, book, locale):
        """The book's --locale export under the locale, as PROGRAM.csv in the book's folder."""
        path = os.path.join(book, program + ".csv")
        run([PROGRAMS[program], "--export-csv", "--locale", "-o", path], book,
            locale_env(locale, self.root))
        return path

    def check_sheet(self, program, cells, locale, client):
        header, rows, kinds = BOOKS[program]
        for c, name in enumerate(header):
            self.assertEqual(cells[(0, c)], (False, name))
        for r, row in enumerate(rows, start=1):
            for c, (text, kind) in enumerate(zip(row, kinds)):
                where = "%s %s row %d %s" % (client, locale, r, header[c])
                cell = cells.get((r, c))
                if text == "":
                    self.assertIsNone(cell, where)
                elif kind == "amount":
                    self.assertTrue(cell[0], where + ": not a number: %r" % (cell,))
                    self.assertAlmostEqual(float(cell[1]), float(text), places=6, msg=where)
                elif kind == "date":
                    self.assertTrue(cell[0], where)
                    self.assertEqual(float(cell[1]), excel_date(text), where)
                else:
                    # A text, never run: LibreOffice shows the export's apostrophe, gnumeric
                    # takes it as its own mark of a text.
                    self.assertFalse(cell[0], where + ": a number: %r" % (cell,))
                    shown = text.replace("\r\n", "\n")
                    self.assertIn(cell[1].replace("\r\n", "\n"), {shown, guarded(shown)}, where)

    def import_into_new_book(self, program, csv_path, name):
        book = self.folder_for(program, name)
        run([PROGRAMS[program], "--import-csv", csv_path], book)
        return book

    def same_book(self, program, original, copy, what):
        with open(os.path.join(original, "DATA.dat"), "rb") as a, \
                open(os.path.join(copy, "DATA.dat"), "rb") as b:
            self.assertEqual(a.read(), b.read(), what)

    def test_export_is_the_same_in_every_locale(self):
        for program, (header, rows, kinds) in BOOKS.items():
            book = self.make_book(program)
            for locale in LOCALES:
                self.assertEqual(self.export(program, book, locale_env(locale, self.root)),
                                 csv_text(header, as_exported(rows, kinds)),
                                 program + " " + locale)

    def test_libreoffice_reads_numbers_and_saves_a_book_again(self):
        for program in BOOKS:
            book = self.make_book(program)
            for locale in LOCALES:
                home = self.folder_for("home", locale)
                profile = "file://" + self.folder_for("lo-profile", locale)
                out = self.folder_for(program, "lo", locale)
                soffice = ["soffice", "-env:UserInstallation=" + profile, "--headless"]
                env = locale_env(locale, home)
                run(soffice + ["--infilter=" + LO_CSV_IN, "--convert-to", "xlsx", "--outdir", out,
                               os.path.join(book, "book.csv")], out, env)
                xlsx = os.path.join(out, "book.xlsx")
                self.check_sheet(program, xlsx_cells(xlsx), locale, "LibreOffice")
                again = self.folder_for(program, "lo", locale, "again")
                run(soffice + ["--convert-to", LO_CSV_OUT, "--outdir", again, xlsx], again, env)
                copy = self.import_into_new_book(program, os.path.join(again, "book.csv"),
                                                 "lo-" + locale)
                self.same_book(program, book, copy, "LibreOffice " + locale)

    def test_gnumeric_reads_numbers_and_saves_a_book_again(self):
        for program in BOOKS:
            book = self.make_book(program)
            for locale in LOCALES:
                out = self.folder_for(program, "gnumeric", locale)
                env = locale_env(locale, self.folder_for("home", locale))
                xlsx = os.path.join(out, "book.xlsx")
                run(["ssconvert", os.path.join(book, "book.csv"), xlsx], out, env)
                self.check_sheet(program, xlsx_cells(xlsx), locale, "gnumeric")
                again = os.path.join(out, "again.csv")
                run(["ssconvert", xlsx, again], out, env)
                copy = self.import_into_new_book(program, again, "gnumeric-" + locale)
                self.same_book(program, book, copy, "gnumeric " + locale)

    def test_locale_export_imports_into_a_new_book_as_the_same_book(self):
        for program in BOOKS:
            book = self.make_book(program)
            for locale in LOCALES:
                path = self.locale_export(program, book, locale)
                with open(path, "rb") as f:
                    text = f.read()
                self.assertTrue(text.startswith(b"\xef\xbb\xbf"), locale)
                semicolons = text.split(b"\r\n")[0].count(b";") > 0
                self.assertEqual(semicolons, not locale.startswith("C"), locale)
                copy = self.import_into_new_book(program, path, "locale-" + locale)
                self.same_book(program, book, copy, "--locale " + locale)

    def test_libreoffice_opens_the_locale_export_with_every_amount_a_number(self):
        for locale in LOCALES:
            env = locale_env(locale, self.folder_for("home", locale))
            exports = {program: self.locale_export(program, self.make_book(program), locale)
                       for program in BOOKS}
            out = self.folder_for("lo-locale", locale)
            profile = "file://" + self.folder_for("lo-profile", locale)
            run(["soffice", "-env:UserInstallation=" + profile, "--headless",
                 "--infilter=" + LO_CSV_DOUBLE_CLICK, "--convert-to", "xlsx", "--outdir", out]
                + list(exports.values()), out, env)
            for program in BOOKS:
                cells = xlsx_cells(os.path.join(out, program + ".xlsx"))
                self.check_sheet(program, cells, locale, "LibreOffice --locale")

    def test_gnumeric_opens_the_locale_export_with_every_amount_a_number(self):
        for program in BOOKS:
            book = self.make_book(program)
            for locale in LOCALES:
                env = locale_env(locale, self.folder_for("home", locale))
                out = self.folder_for(program, "gnumeric-locale", locale)
                xlsx = os.path.join(out, "book.xlsx")
                run(["ssconvert", self.locale_export(program, book, locale), xlsx], out, env)
                self.check_sheet(program, xlsx_cells(xlsx), locale, "gnumeric --locale")

    def libreoffice_sheet(self, locale, folder):
        """The sheet as LibreOffice keeps it (.fods): dates shown day-first, amounts as numbers."""
        header, separator = SHEETS[locale]
        part = '<number:%s number:style="long"/>'
        date_style = ('<number:date-style style:name="N1">' + part % "day" +
                      "<number:text>%s</number:text>" % separator + part % "month" +
                      "<number:text>%s</number:text>" % separator + part % "year" +
                      "</number:date-style>")
        text = '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>'
        number = '<table:table-cell office:value-type="float" office:value="%s"/>'
        rows = ["".join(text % name for name in header)]
        for date, km, cost, description, category in SHEET_ENTRIES:
            rows.append('<table:table-cell table:style-name="ce1" office:value-type="date" '
                        'office:date-value="%s"/>' % date +
                        (number % km if km else "<table:table-cell/>") + number % cost +
                        text % xml_text(description) + text % category)
        path = os.path.join(folder, "sheet.fods")
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n<office:document ' + " ".join(
                'xmlns:%s="urn:oasis:names:tc:opendocument:xmlns:%s:1.0"' % (prefix, name)
                for prefix, name in [("office", "office"), ("table", "table"), ("text", "text"),
                                     ("number", "datastyle"), ("style", "style")]) +
                ' office:version="1.2" '
                'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">'
                "<office:automatic-styles>" + date_style +
                '<style:style style:name="ce1" style:family="table-cell" '
                'style:data-style-name="N1"/></office:automatic-styles>'
                '<office:body><office:spreadsheet><table:table table:name="Sheet1">' +
                "".join("<table:table-row>%s</table:table-row>" % row for row in rows) +
                "</table:table></office:spreadsheet></office:body></office:document>\n")
        return path

    def gnumeric_sheet(self, locale, folder):
        """The sheet as gnumeric keeps it: dates as numbers shown day-first, amounts as numbers."""
        header, date_separator = SHEETS[locale]
        date_format = "dd{0}mm{0}yyyy".format(date_separator)
        cells = []
        for c, name in enumerate(header):
            cells.append('<gnm:Cell Row="0" Col="%d" ValueType="60">%s</gnm:Cell>' % (c, name))
        for r, (date, km, cost, text, category) in enumerate(SHEET_ENTRIES, start=1):
            values = [(40, excel_date(date), date_format), (40, km, None), (40, cost, None),
                      (60, xml_text(text), None), (60, category, None)]
            for c, (kind, value, shown) in enumerate(values):
                if value is None:
                    continue
                form = ' ValueFormat="%s"' % shown if shown else ""
                cells.append('<gnm:Cell Row="%d" Col="%d" ValueType="%d"%s>%s</gnm:Cell>'
                             % (r, c, kind, form, value))
        path = os.path.join(folder, "sheet.gnumeric")
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                    '<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">'
                    '<gnm:SheetNameIndex><gnm:SheetName>Sheet1</gnm:SheetName>'
                    '</gnm:SheetNameIndex><gnm:Sheets><gnm:Sheet><gnm:Name>Sheet1</gnm:Name>'
                    '<gnm:MaxCol>%d</gnm:MaxCol><gnm:MaxRow>%d</gnm:MaxRow><gnm:Cells>%s'
                    '</gnm:Cells></gnm:Sheet></gnm:Sheets></gnm:Workbook>\n'
                    % (len(header) - 1, len(SHEET_ENTRIES), "".join(cells)))
        return path

    def import_sheet(self, locale, saved, name, options):
        """The client's CSV of the sheet imported into a book that has an entry already: a dry run
        leaves the folder as it was, the import adds the sheet's entries."""
        header, _ = SHEETS[locale]
        book = self.folder_for("fendal", name)
        with open(os.path.join(book, "first.csv"), "wb") as f:
            f.write(csv_text(EXPENSE_HEADER[:5], [SHEET_BOOK[:5]]))
        run([PROGRAMS["fendal"], "--import-csv", "first.csv"], book)
        args = [PROGRAMS["fendal"], "--import-csv", saved] + options
        for column, cell in zip(SHEET_COLUMNS, header):
            args += ["--column", "%s=%s" % (column, cell)]
        before = folder_bytes(book)
        dry = run(args + ["--dry-run"], book)
        self.assertEqual(dry.stdout.decode().count("would add:"), len(SHEET_ENTRIES), name)
        self.assertEqual(folder_bytes(book), before, name + ": the dry run wrote")
        run(args, book)
        self.assertEqual(self.export("fendal", book), csv_text(EXPENSE_HEADER, sheet_book_rows()),
                         name)

    def test_libreoffice_sheet_of_the_locale_imports_by_its_column_names(self):
        for locale in LOCALES:
            out = self.folder_for("lo-sheet", locale)
            env = locale_env(locale, self.folder_for("home", locale))
            profile = "file://" + self.folder_for("lo-profile", locale)
            # Saved as the user's locale saves CSV: semicolons, dates and decimal commas as shown.
            run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to",
                 LO_CSV_OUT_SEMICOLON, "--outdir", out, self.libreoffice_sheet(locale, out)],
                out, env)
            self.import_sheet(locale, os.path.join(out, "sheet.csv"), "lo-sheet-" + locale,
                              ["--decimal-comma", "--date-format", sheet_date_format(locale)])

    def test_gnumeric_sheet_of_the_locale_imports_by_its_column_names(self):
        for locale in LOCALES:
            out = self.folder_for("gnumeric-sheet", locale)
            env = locale_env(locale, self.folder_for("home", locale))
            sheet = self.gnumeric_sheet(locale, out)
            # Its CSV writes dates as yyyy/mm/dd; its configurable text export, the values as
            # shown: day-first dates, decimal commas, the minus sign U+2212.
            saved = os.path.join(out, "saved.csv")
            run(["ssconvert", sheet, saved], out, env)
            self.import_sheet(locale, saved, "gnumeric-sheet-" + locale, ["--decimal-comma"])
            shown = os.path.join(out, "shown.csv")
            run(["ssconvert", "-T", "Gnumeric_stf:stf_assistant", "-O",
                 "format=preserve separator=;", sheet, shown], out, env)
            self.import_sheet(locale, shown, "gnumeric-shown-" + locale,
                              ["--decimal-comma", "--date-format", sheet_date_format(locale)])

    def test_sqlite_imports_the_texts_and_sums_the_amounts(self):
        for program, (header, rows, kinds) in BOOKS.items():
            book = self.make_book(program)
            amount = kinds.index("amount")
            for locale in LOCALES:
                env = locale_env(locale, self.root)
                query = ".mode csv\n.import --csv book.csv entries\n" \
                        "SELECT * FROM entries;\n" \
                        "SELECT printf('%%.2f', sum(\"%s\")) FROM entries;\n" % header[amount]
                result = subprocess.run(["sqlite3", ":memory:"], cwd=book, env=env, input=query.encode(),
                                        capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                lines = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
                self.assertEqual(lines[:-1], as_exported(rows, kinds), locale)
                expected = sum(round(float(r[amount]) * 100) for r in rows)
                self.assertEqual(lines[-1], ["%d.%02d" % (expected // 100, expected % 100)], locale)


if __name__ == "__main__":
    PROGRAMS["fendal"], PROGRAMS["pathwik"] = sys.argv[1], sys.argv[2]
    # Further arguments name the tests to run (all when none), so that they can run side by side.
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
