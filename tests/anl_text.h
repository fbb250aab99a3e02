#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Builders of ANL text for the reader tests, in the layout STAAD prints.
namespace anl_text {

// Echoed input lines: the line number right-aligned in six columns, a point
// and a blank, then the command; CR LF line ends.
inline std::string echo(const std::vector<std::string>& commands, int firstNumber = 1)
{
    std::string text;
    int number = firstNumber;
    for (const std::string& command : commands) {
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%6d. ", number++);
        text += prefix + command + "\r\n";
    }
    return text;
}

// A page heading as STAAD prints it: blank and form feed, title, page number.
inline std::string pageHeading(int page)
{
    return " \f    TEST FRAME                                               -- PAGE NO." + std::to_string(page) +
           "\r\n        \r\n";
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
};

inline std::string designBlock(const Block& b)
{
    const bool circular = std::string(b.sizeD) == "0";
    std::string text = "\r\n                 C O L U M N   N O.     " + std::to_string(b.member) +
                       "  D E S I G N   R E S U L T S\r\n\r\n"
                       "                  M25                    Fe415 (Main)               Fe415 (Sec.)\r\n\r\n";
    text += std::string("        LENGTH:  ") + b.length + " mm   CROSS SECTION:  " + b.sizeB +
            (circular ? std::string(" mm dia.") : std::string(" mm X  ") + b.sizeD + " mm") + "  COVER: 40.0 mm\r\n\r\n";
    text += "        ** GUIDING LOAD CASE:      5 END JOINT:     17  SHORT COLUMN\r\n\r\n";
    text += std::string("        REQD. STEEL AREA   :    ") + b.reqSteel + " Sq.mm.\r\n";
    text += "        REQD. CONCRETE AREA:  133920.00 Sq.mm.\r\n";
    text += std::string("        MAIN REINFORCEMENT : Provide  ") + b.nBars + " - " + b.barDia + " dia. (" + b.pct +
            "%,  1608.50 Sq.mm.)\r\n";
    text += "                             (Equally distributed)\r\n";
    text += std::string("        TIE REINFORCEMENT  : Provide   ") + b.tieDia + " mm dia. " +
            (circular ? "circular" : "rectangular") + " ties @ " + b.tieSpacing + " mm c/c\r\n\r\n";
    text += "        SECTION CAPACITY BASED ON REINFORCEMENT REQUIRED (KNS-MET)\r\n"
            "        ----------------------------------------------------------\r\n"
            "        Puz :   2250.41    Muz1 :    108.12    Muy1 :     66.30\r\n";
    return text;
}

} // namespace anl_text
