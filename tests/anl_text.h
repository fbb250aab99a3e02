#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Builders of ANL text for the reader tests, in the layout STAAD prints.
namespace anl_text {

// An echoed input line without its line end: the line number right-aligned
// in six columns, a point and a blank, then the command.
inline std::string echoLine(int number, const std::string& command)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%6d. ", number);
    return prefix + command;
}

// Echoed input lines, numbered from firstNumber, with CR LF line ends.
inline std::string echo(const std::vector<std::string>& commands, int firstNumber = 1)
{
    std::string text;
    int number = firstNumber;
    for (const std::string& command : commands)
        text += echoLine(number++, command) + "\r\n";
    return text;
}

// A page heading as STAAD prints it: blank and form feed, title, page number.
inline std::string pageHeading(int page)
{
    return " \f    TEST FRAME                                               -- PAGE NO."
        + std::to_string(page) + "\r\n        \r\n";
}

// One IS 456 column design block. sizeD 0 prints a circular section.
struct Block {
    int member = 1;
    const char* length = "3000.0";
    const char* sizeB = "300.0";
    const char* sizeD = "450.0";
    const char* reqSteel = "1080.00";
    const char* nBars = "8";
    const char* barDia = "16";
    const char* pct = "1.19";
    const char* tieDia = "8";
    const char* tieSpacing = "255";
    const char* concrete = "M25";
    const char* steel = "Fe415";
};

inline std::string designBlock(const Block& b)
{
    const bool circular = std::string(b.sizeD) == "0";
    std::string text = "\r\n                 C O L U M N   N O.     " + std::to_string(b.member)
        + "  D E S I G N   R E S U L T S\r\n\r\n                  " + b.concrete
        + "                    " + b.steel + " (Main)               Fe415 (Sec.)\r\n\r\n";
    text += std::string("        LENGTH:  ") + b.length + " mm   CROSS SECTION:  " + b.sizeB
        + (circular ? std::string(" mm dia.") : std::string(" mm X  ") + b.sizeD + " mm")
        + "  COVER: 40.0 mm\r\n\r\n";
    text += "        ** GUIDING LOAD CASE:      5 END JOINT:     17  SHORT COLUMN\r\n\r\n";
    text += std::string("        REQD. STEEL AREA   :    ") + b.reqSteel + " Sq.mm.\r\n";
    text += "        REQD. CONCRETE AREA:  133920.00 Sq.mm.\r\n";
    text += std::string("        MAIN REINFORCEMENT : Provide  ") + b.nBars + " - " + b.barDia
        + " dia. (" + b.pct + "%,  1608.50 Sq.mm.)\r\n";
    text += "                             (Equally distributed)\r\n";
    text += std::string("        TIE REINFORCEMENT  : Provide   ") + b.tieDia + " mm dia. "
        + (circular ? "circular" : "rectangular") + " ties @ " + b.tieSpacing + " mm c/c\r\n\r\n";
    text += "        SECTION CAPACITY BASED ON REINFORCEMENT REQUIRED (KNS-MET)\r\n"
            "        ----------------------------------------------------------\r\n"
            "        Puz :   2250.41    Muz1 :    108.12    Muy1 :     66.30\r\n";
    return text;
}

// Builds the text of a model in STAAD's layout: numbered echo lines, page
// headings, one IS 456 design block per designed member.
class ModelText {
public:
    ModelText()
    {
        raw(" \f                                                                 PAGE NO.    1");
        raw("");
        raw("             ****************************************************        ");
        raw("             *           STAAD.Pro CONNECT Edition              *        ");
        raw("             ****************************************************        ");
        echo("STAAD SPACE");
        raw("INPUT FILE: TEST.STD");
    }

    void echo(const std::string& command)
    {
        raw(echoLine(++m_echoNo, command));
        if (m_echoNo % 50 == 0) {
            raw(" \f    TEST MODEL                                               -- PAGE NO.    2");
            raw("        ");
        }
    }

    // Echo lines holding the items, separated by "; ", a few per line.
    void list(const std::vector<std::string>& items)
    {
        std::string line;
        for (const std::string& item : items) {
            if (!line.empty() && line.size() + item.size() > 60) {
                echo(line);
                line.clear();
            }
            line += line.empty() ? item : "; " + item;
        }
        if (!line.empty())
            echo(line);
    }

    void raw(const std::string& line) { m_text += line + m_lineEnd; }

    void designBlock(const std::string& member, const std::string& section = "300.0 mm X  450.0 mm",
                     const std::string& reqSteel = "1080.00")
    {
        raw("                 C O L U M N   N O. " + member + "  D E S I G N   R E S U L T S");
        raw("");
        raw("        LENGTH:  3000.0 mm   CROSS SECTION:  " + section + "  COVER: 40.0 mm");
        raw("");
        raw("        REQD. STEEL AREA   : " + reqSteel + " Sq.mm.");
        raw("        MAIN REINFORCEMENT : Provide   8 - 16 dia. (1.19%,  1608.50 Sq.mm.)");
        raw("                             (Equally distributed)");
        raw("        TIE REINFORCEMENT  : Provide   8 mm dia. rectangular ties @ 255 mm c/c");
        raw("");
    }

    void setCrLf(bool crLf) { m_lineEnd = crLf ? "\r\n" : "\n"; }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    std::string m_lineEnd = "\r\n";
    int m_echoNo = 0;
};

// The confining hoops of a ductile block; notes adds the lines about
// overlapping hoops that STAAD prints after some confining lines.
struct Hoops {
    const char* dia = "10";
    const char* spacing = " 90";
    const char* length = "600.0";
    bool notes = true;
};

// One ductile (IS 13920) column design block, with extra lines (notices,
// say) between its main-reinforcement and confining lines.
inline std::string ductileBlock(const Block& b, const Hoops& h, const std::string& extra = "")
{
    const bool circular = std::string(b.sizeD) == "0";
    const char* kind = circular ? "circular" : "rectangular";
    std::string text =
        "   ============================================================================\r\n"
        "               IS-13920   L I M I T    S T A T E    D E S I G N\r\n"
        "            C O L U M N   N O.     "
        + std::to_string(b.member) + "  D E S I G N   R E S U L T S\r\n\r\n";
    text += std::string("   LENGTH:  ") + b.length + " mm   CROSS SECTION:  " + b.sizeB
        + (circular ? std::string(" mm dia.") : std::string(" mm X  ") + b.sizeD + " mm")
        + "  COVER: 40.0 mm\r\n";
    text += std::string("   REQD. STEEL AREA   :     ") + b.reqSteel + " Sq.mm.\r\n";
    text += std::string("   MAIN REINFORCEMENT : Provide  ") + b.nBars + " - " + b.barDia
        + " dia. (" + b.pct + "%,   2010.62 Sq.mm.)\r\n";
    text += "                        (Equally distributed)\r\n" + extra;
    text += std::string("   CONFINING REINFORCEMENT  : Provide ") + h.dia + " mm dia. " + kind
        + " ties @ " + h.spacing + " mm c/c\r\n";
    text += std::string("                              over a length   ") + h.length
        + " mm from each joint face towards\r\n"
          "                              midspan as per IS-13920.\r\n";
    if (h.notes)
        text += "                               2 number overlapping hoops or a single hoop\r\n"
                "                              with crossties are provided along Y direction.\r\n"
                "                              (As per IS-13920)\r\n";
    text += std::string("   TIE REINFORCEMENT        : Provide  ") + b.tieDia + " mm dia. " + kind
        + " ties @ " + b.tieSpacing + " mm c/c\r\n\r\n";
    return text;
}

} // namespace anl_text
