/*
 * Saves workbooks and checks what is left in the folder, which error is reported and what XML the
 * .xlsx file holds. The failure tests save through a file layer told to fail at a chosen point,
 * then look for stray files and for the old content. The picture tests need images of known size
 * and resolution, so whitePng builds them byte by byte from chunk, bigEndian and crc32. Tests of
 * the XML unpack single members of the saved file with unzip.
 */
#include "workbook/xlsx_writer.h"

#include "faulty_file_layer.h"
#include "test_files.h"
#include "test_resources.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>

namespace {

// A workbook large enough to be written in several pieces.
Workbook sampleWorkbook()
{
    Workbook book;
    std::string text;
    for (int r = 0; r < 3000; ++r)
        text += "row " + std::to_string(r) + "\t" + std::to_string(r * 7) + "\r\n";
    book.pasteText(1, 1, 1, text);
    return book;
}

// The book saved as an .xlsx file in a fresh test folder of that name.
std::filesystem::path savedXlsx(const Workbook& book, const std::string& folderName)
{
    const auto xlsx = freshTestFolder(folderName) / "book.xlsx";
    PosixFileLayer files;
    saveWorkbook(book, xlsx.string(), files);
    return xlsx;
}

} // namespace

TEST(SaveWorkbook, WritesAnXlsxAndNothingElse)
{
    const auto folder = freshTestFolder("save-plain");
    PosixFileLayer files;
    saveWorkbook(sampleWorkbook(), (folder / "out.xlsx").string(), files);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"out.xlsx"});
    // An .xlsx file is a zip archive, and these are the first two bytes of one.
    EXPECT_EQ(readWholeFile(folder / "out.xlsx").substr(0, 2), "PK");
}

TEST(SaveWorkbook, AnUnwritableFolderLeavesNothingAndKeepsTheOldFile)
{
    const auto folder = freshTestFolder("save-unwritable");
    const auto target = folder / "out.xlsx";
    {
        // The stream is a temporary that closes at the end of the statement, so the old content is
        // in the file before the save starts.
        std::ofstream(target) << "old workbook";
    }
    FaultyFileLayer files;
    files.refuseCreate = true;
    try {
        saveWorkbook(sampleWorkbook(), target.string(), files);
        FAIL() << "the save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number(), EACCES);
        // The message names the target's own folder: the new workbook starts as a temporary file
        // beside the target, which is why a failure can leave the old file as it was.
        EXPECT_EQ(std::string(error.what()),
                  "cannot create a temporary file in " + folder.string() + ": Permission denied");
    }
    // The listing would also show a temporary file left behind.
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"out.xlsx"});
    EXPECT_EQ(readWholeFile(target), "old workbook");
}

TEST(SaveWorkbook, AWriteFailingPartWayLeavesNoPartialFile)
{
    const auto whole = freshTestFolder("save-disk-full-size") / "whole.xlsx";
    PosixFileLayer real;
    // Saved once without faults to learn the length, from which the points of failure below are
    // chosen.
    saveWorkbook(sampleWorkbook(), whole.string(), real);
    // The file size varies by a few bytes with the time stamp it holds.
    const long size = static_cast<long>(std::filesystem::file_size(whole));
    // Fails at the first byte, early on, half way and near the end. The margin of 100 bytes keeps
    // the last point inside the file although its length varies a little.
    for (const long failAt : {0L, 1000L, size / 2, size - 100}) {
        const auto folder = freshTestFolder("save-disk-full");
        const auto target = folder / "out.xlsx";
        {
            std::ofstream(target) << "old workbook";
        }
        FaultyFileLayer files;
        files.failAfterBytes = failAt;
        try {
            saveWorkbook(sampleWorkbook(), target.string(), files);
            FAIL() << "the save succeeded";
        } catch (const FileError& error) {
            EXPECT_EQ(error.number(), ENOSPC);
            EXPECT_STREQ(error.what(), "cannot write the file: No space left on device");
        }
        EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"out.xlsx"}) << failAt;
        EXPECT_EQ(readWholeFile(target), "old workbook") << failAt;

        // The same failure with no earlier file: here the folder must end up empty, where above
        // the old workbook had to stay.
        const auto fresh = freshTestFolder("save-disk-full-new");
        FaultyFileLayer moreFiles;
        moreFiles.failAfterBytes = failAt;
        EXPECT_THROW(saveWorkbook(sampleWorkbook(), (fresh / "new.xlsx").string(), moreFiles),
                     FileError);
        EXPECT_TRUE(folderEntries(fresh).empty()) << failAt;
    }
}

TEST(SaveWorkbook, ReplacesAnExistingFileWhenComplete)
{
    const auto folder = freshTestFolder("save-replace");
    const auto target = folder / "out.xlsx";
    {
        std::ofstream(target) << "old workbook";
    }
    PosixFileLayer files;
    saveWorkbook(sampleWorkbook(), target.string(), files);
    EXPECT_EQ(folderEntries(folder), std::vector<std::string> {"out.xlsx"});
    // The old text does not begin with these bytes, so they show that the content was replaced and
    // not just the name kept.
    EXPECT_EQ(readWholeFile(target).substr(0, 2), "PK");
}

TEST(SaveWorkbook, AMissingFolderIsReportedWithTheSystemsError)
{
    // freshTestFolder makes the outer folder only; the inner one is never created.
    const auto folder = freshTestFolder("save-missing") / "no-such-folder";
    PosixFileLayer files;
    try {
        saveWorkbook(sampleWorkbook(), (folder / "out.xlsx").string(), files);
        FAIL() << "the save succeeded";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number(), ENOENT);
        // The numbering says whose number it is: here the system's errno, in the next test one of
        // libxlsxwriter's.
        EXPECT_EQ(error.numbering(), ErrorNumbering::system);
        EXPECT_EQ(std::string(error.what()),
                  "cannot create a temporary file in " + folder.string()
                      + ": No such file or directory");
    }
}

TEST(SaveWorkbook, ATooLongTextIsAnError)
{
    const auto folder = freshTestFolder("save-long-text");
    Workbook book;
    // A cell of an .xlsx sheet holds at most 32767 characters. The paste takes the longer text,
    // and the error comes only when the book is saved.
    book.pasteText(1, 1, 1, std::string(40000, 'x'));
    PosixFileLayer files;
    try {
        saveWorkbook(book, (folder / "out.xlsx").string(), files);
        FAIL() << "the save succeeded";
    } catch (const WorkbookError& error) {
        EXPECT_EQ(error.numbering(), ErrorNumbering::library);
        EXPECT_EQ(error.numberingName(), "libxlsxwriter");
    }
    EXPECT_TRUE(folderEntries(folder).empty());
}

// libxlsxwriter's own lines on stderr come out as the program's messages.
TEST(SaveWorkbook, TheLibrarysLinesOnStderrGetTheProgramsName)
{
    const auto folder = freshTestFolder("save-library-lines");
    Workbook book;
    // The bytes spell "not a png". placePicture takes them as they are, and the save is what
    // fails.
    book.placePicture(2, 1, 1, std::vector<uint8_t> {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    PosixFileLayer files;
    // The capture has to start before the save. EXPECT_THROW catches the error, so the line that
    // ends the capture is reached.
    testing::internal::CaptureStderr();
    EXPECT_THROW(saveWorkbook(book, (folder / "out.xlsx").string(), files), WorkbookError);
    const std::string err = testing::internal::GetCapturedStderr();
    // With no output at all the loop below would check nothing and pass.
    ASSERT_NE(err, "");
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.rfind("colgroup: [", 0), 0u) << line;
}

namespace {

// The CRC-32 that PNG asks for, worked out bit by bit without a table. It starts from all ones and
// is inverted at the end. The term 0u - (crc & 1u) is all ones when the lowest bit is set and zero
// otherwise, so the polynomial is applied only for a set bit.
uint32_t crc32(const std::string& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<uint8_t>(ch);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 3780, which is 0EC4 in hexadecimal, becomes
// the bytes 00 00 0E C4. Each cast keeps the lowest eight bits of the shifted value.
std::string bigEndian(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. An IEND chunk without
// data is therefore 12 bytes: a length of zero, the four letters and the checksum.
std::string chunk(const std::string& type, const std::string& data)
{
    return bigEndian(static_cast<uint32_t>(data.size())) + type + data
        + bigEndian(crc32(type + data));
}

// A white grey-scale PNG of width x height pixels whose pHYs chunk gives
// pixelsPerMetre (none when 0).
std::vector<uint8_t> whitePng(uint32_t width, uint32_t height, uint32_t pixelsPerMetre)
{
    std::string raw;
    // Each row is a filter byte of 0, meaning unfiltered, and one byte of FF for each white pixel.
    // An image of 10 x 20 gives 20 x 11 = 220 bytes.
    for (uint32_t y = 0; y < height; ++y)
        raw += std::string(1, '\0') + std::string(width, '\xFF');
    // zlib stream of one stored block, then the Adler-32 of raw.
    uint32_t a = 1;
    uint32_t b = 0;
    for (const char ch : raw) {
        // Adler-32 keeps two sums modulo 65521: a of the bytes, starting at 1, and b of the values
        // a takes.
        a = (a + static_cast<uint8_t>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block gives its length in 16 bits, so (width + 1) x height must not exceed 65535.
    const auto size = static_cast<uint16_t>(raw.size());
    // Two bytes of zlib header, then a byte that marks a stored block as the last one.
    std::string zlib = "\x78\x01\x01";
    // The length goes lowest byte first, followed by its complement: 220 gives DC 00 23 FF. The
    // Adler-32 after the data is highest byte first instead.
    zlib += static_cast<char>(size & 0xFF);
    zlib += static_cast<char>(size >> 8);
    zlib += static_cast<char>(~size & 0xFF);
    zlib += static_cast<char>((~size >> 8) & 0xFF);
    zlib += raw + bigEndian((b << 16) | a);

    std::string png = "\x89PNG\r\n\x1A\n";
    // Bit depth 8, then zeros for grey-scale, compression, filter and no interlacing. The length 5
    // is passed because the literal holds zero bytes, at the first of which the string would
    // otherwise end.
    png += chunk("IHDR",
                 bigEndian(width) + bigEndian(height) + std::string("\x08\x00\x00\x00\x00", 5));
    // pHYs has to come before IDAT. It gives the resolution across and down, and the closing 1
    // says that the unit is the metre.
    if (pixelsPerMetre > 0)
        png += chunk("pHYs", bigEndian(pixelsPerMetre) + bigEndian(pixelsPerMetre) + "\x01");
    png += chunk("IDAT", zlib);
    png += chunk("IEND", "");
    return std::vector<uint8_t>(png.begin(), png.end());
}

} // namespace

TEST(SaveWorkbook, PicturesShowOneImagePixelPerScreenPixel)
{
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    Workbook book;
    book.placePicture(2, 1, 1, whitePng(10, 20, 3780)); // Qt's 96.012 dpi
    book.placePicture(3, 4, 2, whitePng(30, 5, 0));
    book.placePicture(3, 1, 1, whitePng(7, 7, 11811)); // 300 dpi
    const auto xlsx = savedXlsx(book, "save-pictures");

    // 9525 EMU to a pixel.
    const std::string groups = unzipMember(xlsx, "xl/drawings/drawing1.xml");
    EXPECT_NE(
        groups.find("<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>0</xdr:row>"),
        std::string::npos)
        << groups;
    // 10 x 9525 = 95250 and 20 x 9525 = 190500.
    EXPECT_NE(groups.find("<a:ext cx=\"95250\" cy=\"190500\"/>"), std::string::npos) << groups;
    const std::string layout = unzipMember(xlsx, "xl/drawings/drawing2.xml");
    // The drawing counts columns and rows from 0, so the picture placed at row 4, column 2 starts
    // at column 1, row 3.
    EXPECT_NE(
        layout.find("<xdr:from><xdr:col>1</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>3</xdr:row>"),
        std::string::npos)
        << layout;
    EXPECT_NE(layout.find("<a:ext cx=\"285750\" cy=\"47625\"/>"), std::string::npos) << layout;
    // 7 x 9525 = 66675. Had the 300 dpi been honoured, the picture would be only 96/300 of that,
    // 21336 EMU.
    EXPECT_NE(layout.find("<a:ext cx=\"66675\" cy=\"66675\"/>"), std::string::npos) << layout;
}

TEST(SaveWorkbook, CellsGetTheirCombinedFormat)
{
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    Workbook book;
    book.pasteText(1, 1, 1, "a\tb\r\nc\td");
    book.setColumnsAlignment(1, 2, 2, HAlign::right);
    // Set after the column, so B2, which lies in both, is centred and shares its style with A2.
    book.setRowsAlignment(1, 2, 2, HAlign::centre);
    book.setBorder(1, 1, 2, 1);
    book.setBorder(1, 1, 2, 2);
    book.setBorder(1, 1, 2, 3);
    book.setBorder(1, 1, 2, 4);
    book.setBorder(1, 3, 3, 4);
    const auto xlsx = savedXlsx(book, "save-formats");

    const std::string sheet = unzipMember(xlsx, "xl/worksheets/sheet1.xml");
    const std::string styles = unzipMember(xlsx, "xl/styles.xml");
    EXPECT_NE(sheet.find("<c r=\"A1\" t=\"s\">"), std::string::npos) << sheet;
    // B1 has its own style for right alignment and four edges. t="s" marks a shared string; C3
    // below has no content and so no t, but is still written for its border.
    EXPECT_NE(sheet.find("<c r=\"B1\" s=\"1\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"A2\" s=\"2\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"B2\" s=\"2\" t=\"s\">"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"C3\" s=\"3\"/>"), std::string::npos) << sheet;
    EXPECT_NE(styles.find("borderId=\"1\" xfId=\"0\" applyBorder=\"1\" applyAlignment=\"1\">"
                          "<alignment horizontal=\"right\"/>"),
              std::string::npos)
        << styles;
    EXPECT_NE(
        styles.find(
            "borderId=\"0\" xfId=\"0\" applyAlignment=\"1\"><alignment horizontal=\"center\"/>"),
        std::string::npos)
        << styles;
    // The four edges set one by one on B1 end up in a single border entry.
    EXPECT_NE(
        styles.find("<border><left style=\"thin\"><color auto=\"1\"/></left><right style=\"thin\">"
                    "<color auto=\"1\"/></right><top style=\"thin\"><color auto=\"1\"/></top>"
                    "<bottom style=\"thin\"><color auto=\"1\"/></bottom>"),
        std::string::npos)
        << styles;
}

// A heavy edge is a medium line and wins over a thin one on the same edge;
// on a cell without content it still shows.
TEST(SaveWorkbook, HeavyEdgesAreMediumLines)
{
    REQUIRE_TEST_RESOURCE(haveProgram("unzip"), "the program unzip");
    Workbook book;
    book.pasteText(1, 1, 1, "a");
    // The XML expected below shows the numbering: edge 1 is the left one and edge 4 the bottom
    // one.
    book.setBorder(1, 1, 1, 4);
    book.setBorder(1, 1, 1, 1);
    // Edge 4 of A1 is already thin, so this call has to replace it and leave the thin left edge
    // alone.
    book.setHeavyBorder(1, 1, 1, 4);
    book.setHeavyBorder(1, 2, 2, 4);
    const auto xlsx = savedXlsx(book, "save-heavy-edges");

    const std::string sheet = unzipMember(xlsx, "xl/worksheets/sheet1.xml");
    const std::string styles = unzipMember(xlsx, "xl/styles.xml");
    // B2 was given nothing but the heavy edge, so it appears as a cell with a style and no value.
    EXPECT_NE(sheet.find("<c r=\"B2\" s=\"2\"/>"), std::string::npos) << sheet;
    EXPECT_NE(styles.find("<border><left style=\"thin\"><color auto=\"1\"/></left><right/><top/>"
                          "<bottom style=\"medium\"><color auto=\"1\"/></bottom>"),
              std::string::npos)
        << styles;
    EXPECT_NE(
        styles.find(
            "<border><left/><right/><top/><bottom style=\"medium\"><color auto=\"1\"/></bottom>"),
        std::string::npos)
        << styles;
}
