// make_large_anl: writes a synthetic STAAD ANL file of a large building in
// STAAD's own layout (banner, numbered input echo, page headings, analysis
// result pages, IS 456 column design blocks), as near the project table
// capacities as they allow together.
//
//   make_large_anl OUTPUT.anl [SIZE_MB [STOREYS]]
//
// SIZE_MB (default 200) is the size the analysis-result pages pad the file
// to; STOREYS (default 2) the number of storeys over the same plan (the
// benchmark writes the half-size model as 100 MB and 1 storey). Up to 2
// storeys the plan is a grid of 50 x 40 column positions with uneven spans (50 distinct x and
// 40 distinct z values, within what the plan drawing can show): 55 of them
// are circular columns, the rest fall into 15 rectangular sizes, the first
// of which holds 156 columns, a full size row. With 2 storeys the model has
// 6000 joints, 6000 members, 4000 column design blocks and 900 BETA 90
// entries; 1 storey gives the half-size model of the same plan. More
// storeys take a plan of 30 lines along x and as many along z as the 6000
// joints allow (28 for 6 storeys: 840 positions, 5880 joints, 5040 design
// blocks), with the beams the 6000 members leave.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int circularCount = 55;
// The joints and members the project tables hold.
constexpr int jointLimit = 6000;
constexpr int memberLimit = 6000;
constexpr int linesPerPage = 58;
constexpr const char* jobTitle = "TOWER PODIUM COLUMN DESIGN";

struct Size {
    int b;
    int d;
};

// The rectangular sizes; the first one takes 156 columns, the others share
// the rest of the plan evenly. At 700 mm with a 50 mm minimum spacing the
// catalogue offers 151 candidates, about as many as a row can get.
constexpr std::array<Size, 15> sizes {{{700, 700},
                                       {230, 450},
                                       {230, 600},
                                       {300, 450},
                                       {300, 600},
                                       {300, 750},
                                       {350, 600},
                                       {400, 400},
                                       {400, 600},
                                       {450, 450},
                                       {450, 750},
                                       {500, 500},
                                       {500, 800},
                                       {600, 900},
                                       {750, 750}}};
constexpr int fullRowColumns = 156;

// A small deterministic generator, so that every run writes the same file.
class Lcg {
public:
    explicit Lcg(uint32_t seed)
        : m_state(seed)
    {
    }
    // A value in [0, 1).
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) / 16777216.0;
    }

private:
    uint32_t m_state;
};

// Buffered output that counts lines per page and starts a new page, with
// STAAD's heading (blank, form feed, title, page number, a line of blanks),
// whenever a page is full. Lines end in CR LF.
class PageWriter {
public:
    PageWriter(std::FILE* file, int firstPage)
        : m_file(file),
          m_page(firstPage)
    {
    }
    ~PageWriter() { flush(); }
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    void line(const std::string& text)
    {
        if (m_lineOnPage >= linesPerPage)
            heading();
        raw(text);
        ++m_lineOnPage;
    }

    void heading()
    {
        ++m_page;
        char head[128];
        std::snprintf(head, sizeof head, " \f    %-53s-- PAGE NO. %4d", jobTitle, m_page);
        raw(head);
        raw("        ");
        m_lineOnPage = 2;
    }

    // One numbered line of the input echo: the number right-aligned in six
    // columns, a point, a blank and the command.
    void echo(const std::string& command)
    {
        char number[16];
        std::snprintf(number, sizeof number, "%6d. ", ++m_echoNo);
        line(number + command);
    }

    void setEchoNo(int n) { m_echoNo = n; }
    int echoNo() const { return m_echoNo; }
    int page() const { return m_page; }
    uint64_t bytes() const { return m_bytes; }

    void flush()
    {
        if (m_file != nullptr && !m_buffer.empty())
            std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file);
        m_buffer.clear();
    }

private:
    void raw(const std::string& text)
    {
        m_buffer += text;
        m_buffer += "\r\n";
        m_bytes += text.size() + 2;
        if (m_buffer.size() > (1u << 20))
            flush();
    }

    std::FILE* m_file; // nullptr: only count the bytes
    std::string m_buffer;
    int m_page;
    int m_lineOnPage = linesPerPage;
    int m_echoNo = 0;
    uint64_t m_bytes = 0;
};

std::string format(const char* fmt, double a = 0, double b = 0, double c = 0, double d = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, fmt, a, b, c, d);
    return text;
}

// The geometry of the model: uneven spans and storey heights.
struct Model {
    int storeys = 2;
    // The plan: 50 x 40 positions and 1000 beams a storey up to 2 storeys;
    // above that as many positions as the joint table holds over the
    // storeys, on 30 lines along x, and the beams the member table leaves.
    int planX = 50;
    int planZ = 40;
    int positions = planX * planZ;
    int beamsPerStorey = 1000;
    std::vector<double> x; // metres, planX values
    std::vector<double> z; // metres, planZ values
    std::vector<double> level; // metres, storeys + 1 values
    std::vector<int> kind; // per position: -1 circular, else index into sizes
    std::array<int, 2> fullRowEnds {-1, -1}; // the first two positions of the full size row

    int joint(int lvl, int pos) const { return lvl * positions + pos + 1; }
    int columnMember(int storey, int pos) const
    {
        return storey * (positions + beamsPerStorey) + pos + 1;
    }
    int beamMember(int storey, int k) const
    {
        return storey * (positions + beamsPerStorey) + positions + k + 1;
    }
    int jointCount() const { return (storeys + 1) * positions; }
    int memberCount() const { return storeys * (positions + beamsPerStorey); }
};

Model makeModel(int storeys)
{
    Model m;
    m.storeys = storeys;
    if (storeys > 2) {
        m.planX = 30;
        m.planZ = jointLimit / (storeys + 1) / m.planX;
        m.positions = m.planX * m.planZ;
        m.beamsPerStorey = std::min(1000, memberLimit / storeys - m.positions);
    }
    m.x.resize(size_t(m.planX));
    m.z.resize(size_t(m.planZ));
    m.kind.assign(size_t(m.positions), 0);
    double at = 0;
    for (int i = 0; i < m.planX; ++i) {
        m.x[size_t(i)] = at;
        at += 2.4 + 0.025 * ((i * 17) % 49);
    }
    at = 0;
    for (int i = 0; i < m.planZ; ++i) {
        m.z[size_t(i)] = at;
        at += 2.5 + 0.03 * ((i * 13) % 37);
    }
    m.level.push_back(0);
    for (int s = 0; s < storeys; ++s)
        m.level.push_back(m.level.back() + (s == 0 ? 4.2 : 3.15 + 0.05 * (s % 7)));

    // Circular columns are spread over the plan; the rectangular positions
    // get their sizes through a permutation so that the sizes mix.
    const int circularStep = std::min(36, (m.positions - 17) / circularCount);
    for (int i = 0; i < circularCount; ++i)
        m.kind[size_t(17 + circularStep * i)] = -1;
    const int rectCount = m.positions - circularCount;
    std::array<int, sizes.size()> quota {};
    quota[0] = fullRowColumns;
    const int rest = rectCount - fullRowColumns;
    for (size_t s = 1; s < sizes.size(); ++s)
        quota[s] = rest / int(sizes.size() - 1) + (int(s) <= rest % int(sizes.size() - 1) ? 1 : 0);
    int r = 0;
    for (int p = 0; p < m.positions; ++p) {
        if (m.kind[size_t(p)] == -1)
            continue;
        int slot = int((int64_t(r) * 7919) % rectCount);
        size_t s = 0;
        while (slot >= quota[s]) {
            slot -= quota[s];
            ++s;
        }
        m.kind[p] = int(s);
        if (s == 0 && m.fullRowEnds[1] < 0)
            m.fullRowEnds[m.fullRowEnds[0] < 0 ? 0 : 1] = p;
        ++r;
    }
    return m;
}

void writeBanner(PageWriter& w)
{
    w.heading();
    w.line("");
    w.line("\x02");
    w.line("             ****************************************************        ");
    w.line("             *                                                  *        ");
    w.line("             *           STAAD.Pro CONNECT Edition              *        ");
    w.line("             *           Version  22.07.00.111                  *        ");
    w.line("             *           Proprietary Program of                 *        ");
    w.line("             *           Bentley Systems, Inc.                  *        ");
    w.line("             *           Date=    MAR 14, 2026                  *        ");
    w.line("             *           Time=    09:12:45                      *        ");
    w.line("             *                                                  *        ");
    w.line("             *  Licensed to: Synthetic benchmark model          *        ");
    w.line("             ****************************************************        ");
    w.line("\x05");
    w.line("");
}

// Echo lines that list items separated by "; ", at most 79 characters.
void echoList(PageWriter& w, const std::vector<std::string>& items)
{
    std::string current;
    for (const std::string& item : items) {
        if (!current.empty() && current.size() + 2 + item.size() > 70) {
            w.echo(current);
            current.clear();
        }
        current += current.empty() ? item : "; " + item;
    }
    if (!current.empty())
        w.echo(current);
}

std::string metres(double v)
{
    std::string s = format("%.3f", v);
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

void writeEchoGeometry(PageWriter& w, const Model& m)
{
    w.echo("STAAD SPACE TOWER PODIUM");
    w.line("INPUT FILE: D:\\Projects\\Podium\\TOWER_PODIUM.STD");
    w.echo("START JOB INFORMATION");
    w.echo("ENGINEER DATE 14-MAR-26");
    w.echo("END JOB INFORMATION");
    w.echo("INPUT WIDTH 79");
    w.echo("UNIT METER KN");
    w.echo("JOINT COORDINATES");
    std::vector<std::string> items;
    for (int l = 0; l <= m.storeys; ++l)
        for (int iz = 0; iz < m.planZ; ++iz)
            for (int ix = 0; ix < m.planX; ++ix) {
                const int p = iz * m.planX + ix;
                items.push_back(std::to_string(m.joint(l, p)) + " " + metres(m.x[ix]) + " "
                                + metres(m.level[l]) + " " + metres(m.z[iz]));
            }
    echoList(w, items);
    w.echo("MEMBER INCIDENCES");
    items.clear();
    for (int s = 0; s < m.storeys; ++s) {
        for (int p = 0; p < m.positions; ++p)
            items.push_back(std::to_string(m.columnMember(s, p)) + " "
                            + std::to_string(m.joint(s, p)) + " "
                            + std::to_string(m.joint(s + 1, p)));
        // Beams along x at the top of the storey, as many as the budget allows.
        for (int k = 0; k < m.beamsPerStorey; ++k) {
            const int iz = k / (m.planX - 1);
            const int ix = k % (m.planX - 1);
            const int p = iz * m.planX + ix;
            items.push_back(std::to_string(m.beamMember(s, k)) + " "
                            + std::to_string(m.joint(s + 1, p)) + " "
                            + std::to_string(m.joint(s + 1, p + 1)));
        }
    }
    echoList(w, items);
    w.echo("DEFINE MATERIAL START");
    w.echo("ISOTROPIC CONCRETE");
    w.echo("E 2.17185e+07");
    w.echo("POISSON 0.17");
    w.echo("DENSITY 23.5616");
    w.echo("END DEFINE MATERIAL");
    w.echo("MEMBER PROPERTY INDIAN");
    w.echo(format("1 TO %.0f PRIS YD 0.6 ZD 0.6", m.columnMember(0, m.positions - 1)));
    w.echo("CONSTANTS");
    // Ground-storey columns turned by 90 degrees, 900 list entries in all.
    for (int k = 0; k < 20; k += 4) {
        std::string cmd = "BETA 90 MEMB";
        for (int j = k; j < k + 4; ++j)
            cmd += format(" %.0f TO %.0f", j * 100 + 1, j * 100 + 45);
        w.echo(cmd);
    }
    w.echo("MATERIAL CONCRETE ALL");
    w.echo("SUPPORTS");
    w.echo(format("1 TO %.0f FIXED", m.positions));
    w.echo("LOAD 1 LOADTYPE DEAD TITLE DEAD LOAD");
    w.echo("SELFWEIGHT Y -1");
    w.echo("LOAD 2 LOADTYPE LIVE TITLE LIVE LOAD");
    w.echo("FLOOR LOAD");
    w.echo("YRANGE 3 30 FLOAD -4 GY");
    w.echo("LOAD COMB 3 1.5DL+1.5LL");
    w.echo("1 1.5 2 1.5");
    w.echo("PERFORM ANALYSIS");
    w.echo("PRINT MEMBER FORCES ALL");
}

void writeStatistics(PageWriter& w, const Model& m)
{
    w.line("\x02");
    w.line("");
    w.line("            P R O B L E M   S T A T I S T I C S");
    w.line("            -----------------------------------");
    w.line("");
    w.line(format("     NUMBER OF JOINTS      %5.0f  NUMBER OF MEMBERS   %5.0f", m.jointCount(),
                  m.memberCount()));
    w.line("     NUMBER OF PLATES          0  NUMBER OF SOLIDS        0");
    w.line(format("     NUMBER OF SURFACES        0  NUMBER OF SUPPORTS  %5.0f", m.positions));
    w.line("");
    w.line("           Using 64-bit analysis engine.");
    w.line("\x05");
    w.line("");
}

// Member end forces, page after page, until the writer has written `target`
// bytes. Some lines carry runs of NUL bytes, as real files do. The force
// figures come from a pool formatted once, which keeps the writing fast.
void writeResults(PageWriter& w, const Model& m, uint64_t target)
{
    Lcg rnd(7);
    std::vector<std::string> pool;
    for (int i = 0; i < 4096; ++i)
        pool.push_back(format("%10.2f%9.2f%9.2f", rnd.next() * 4000 - 2000, rnd.next() * 200 - 100,
                              rnd.next() * 200 - 100)
                       + format("%10.2f%11.2f%11.2f", rnd.next() * 10 - 5, rnd.next() * 300 - 150,
                                rnd.next() * 300 - 150));
    const std::string endLine = std::string("   ") + std::string(12, '\0')
        + " ************** END OF LATEST ANALYSIS RESULT **************";
    int member = 0;
    size_t next = 0;
    char lead[64];
    while (w.bytes() < target) {
        w.heading();
        w.line("   MEMBER END FORCES    STRUCTURE TYPE = SPACE");
        w.line("   -----------------");
        w.line("   ALL UNITS ARE -- KN   METE  (LOCAL )");
        w.line("");
        w.line("   MEMBER  LOAD  JT     AXIAL   SHEAR-Y  SHEAR-Z   TORSION     MOM-Y      MOM-Z");
        w.line("");
        for (int row = 0; row < 16 && w.bytes() < target; ++row) {
            const int no = member % m.memberCount() + 1;
            for (int load = 1; load <= 3; ++load) {
                if (load == 1)
                    std::snprintf(lead, sizeof lead, "%8d%6d%6d", no, load, no * 2 % 6000 + 1);
                else
                    std::snprintf(lead, sizeof lead, "        %6d%6d", load, no * 2 % 6000 + 1);
                w.line(lead + pool[next++ % pool.size()]);
            }
            ++member;
        }
        w.line(endLine);
    }
}

struct Bars {
    int n;
    int dia;
};

// The fewest even number of bars (4 to 28, or 6 to 16 when circular) of the
// smallest diameter that covers the area; the largest bars when none does.
Bars provide(double area, bool circular)
{
    for (int dia : {12, 16, 20, 25, 32})
        for (int n = circular ? 6 : 4; n <= (circular ? 16 : 28); n += 2)
            if (n * dia * dia * 0.7853982 >= area)
                return {n, dia};
    return {circular ? 16 : 28, 32};
}

void writeDesignBlock(PageWriter& w, const Model& m, int storey, int pos, Lcg& rnd)
{
    const int member = m.columnMember(storey, pos);
    const bool circular = m.kind[pos] < 0;
    const int diameter = 400 + 50 * (pos % 5);
    Size size = circular ? Size {diameter, 0} : sizes[m.kind[pos]];
    if (!circular && pos % 3 == 0)
        std::swap(size.b, size.d);
    const double gross = circular ? size.b * size.b * 0.7853982 : double(size.b) * size.d;
    // The full row spans the catalogue: its lightest column needs less than
    // any pattern gives, its heaviest more than any can give.
    double req = gross * (0.008 + 0.024 * rnd.next()) * (storey == 0 ? 1.0 : 0.7);
    if (pos == m.fullRowEnds[0])
        req = 400;
    if (pos == m.fullRowEnds[1] && storey == 0)
        req = 26000;
    if (circular)
        req = std::round(req / 150) * 150; // a few distinct bar choices, so the groups merge
    const Bars bars = provide(req, circular);
    const double provided = bars.n * bars.dia * bars.dia * 0.7853982;
    const int tieDia = bars.dia >= 25 ? 10 : 8;
    const int tieSpacing = std::min(300, 16 * bars.dia) - 5 * int(rnd.next() * 6);
    const double length = (m.level[storey + 1] - m.level[storey]) * 1000;

    w.line(
        format("                 C O L U M N   N O. %6.0f  D E S I G N   R E S U L T S", member));
    w.line("");
    w.line("                  M30                    Fe500 (Main)               Fe415 (Sec.)");
    w.line("");
    if (circular)
        w.line(format("        LENGTH: %6.1f mm   CROSS SECTION: %6.1f mm dia.   COVER: 40.0 mm",
                      length, size.b));
    else
        w.line(
            format("        LENGTH: %6.1f mm   CROSS SECTION: %6.1f mm X %6.1f mm  COVER: 40.0 mm",
                   length, size.b, size.d));
    w.line("");
    w.line(format("        ** GUIDING LOAD CASE:      3 END JOINT: %6.0f  SHORT COLUMN",
                  m.joint(storey, pos)));
    w.line("");
    w.line(format("        REQD. STEEL AREA   : %10.2f Sq.mm.", req));
    w.line(format("        REQD. CONCRETE AREA: %10.2f Sq.mm.", gross - req));
    w.line(
        format("        MAIN REINFORCEMENT : Provide %3.0f - %2.0f dia. (%4.2f%%, %10.2f Sq.mm.)",
               bars.n, bars.dia, provided / gross * 100, provided));
    w.line("                             (Equally distributed)");
    w.line(format("        TIE REINFORCEMENT  : Provide %3.0f mm dia. ", tieDia)
           + (circular ? "circular" : "rectangular") + format(" ties @ %3.0f mm c/c", tieSpacing));
    w.line("");
    w.line("        SECTION CAPACITY BASED ON REINFORCEMENT REQUIRED (KNS-MET)");
    w.line("        ----------------------------------------------------------");
    w.line(format("        Puz : %9.2f    Muz1 : %9.2f    Muy1 : %9.2f", gross * 0.0165 + req * 0.3,
                  gross * 0.00035, gross * 0.0003));
    w.line("");
}

// The echo of the design commands, the design blocks and the closing lines.
void writeDesign(PageWriter& w, const Model& m)
{
    w.echo("LOAD LIST 3");
    w.echo("START CONCRETE DESIGN");
    w.line("\x03"
           "CONCRETE DESIGN"
           "\x04");
    w.echo("CODE INDIAN");
    w.echo("UNIT MMS NEWTON");
    w.echo("FC 30 ALL");
    w.echo("FYMAIN 500 ALL");
    w.echo("FYSEC 415 ALL");
    w.echo("CLEAR 40 ALL");
    w.echo(format("DESIGN COLUMN 1 TO %.0f", m.columnMember(m.storeys - 1, m.positions - 1)));
    w.heading();
    w.line("");
    w.line("====================================================================");
    w.line("");
    Lcg rnd(11);
    for (int s = 0; s < m.storeys; ++s)
        for (int p = 0; p < m.positions; ++p)
            writeDesignBlock(w, m, s, p, rnd);
    w.line("********************END OF COLUMN DESIGN RESULTS********************");
    w.line("");
    w.echo("END CONCRETE DESIGN");
    w.echo("FINISH");
    w.line("");
    w.line("         *********** END OF THE STAAD.Pro RUN ***********");
    w.line("");
    w.line("           **** DATE= MAR 14,2026   TIME=    9:31: 5 ****");
}

int usage()
{
    std::fprintf(stderr, "usage: make_large_anl OUTPUT.anl [SIZE_MB [STOREYS]]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 4)
        return usage();
    const double sizeMb = argc > 2 ? std::atof(argv[2]) : 200;
    const int storeys = argc > 3 ? std::atoi(argv[3]) : 2;
    if (sizeMb < 0 || storeys < 1)
        return usage();
    const Model model = makeModel(storeys);

    // The closing part is measured first so that the padding brings the
    // whole file to the size asked for.
    PageWriter probe(nullptr, 0);
    probe.setEchoNo(1000);
    writeDesign(probe, model);

    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    uint64_t written = 0;
    int page = 0;
    int echoNo = 0;
    {
        PageWriter w(file, 0);
        writeBanner(w);
        writeEchoGeometry(w, model);
        writeStatistics(w, model);
        const uint64_t target = uint64_t(sizeMb * 1e6);
        if (target > w.bytes() + probe.bytes())
            writeResults(w, model, target - probe.bytes());
        w.flush();
        written = w.bytes();
        page = w.page();
        echoNo = w.echoNo();
    }
    {
        PageWriter w(file, page);
        w.setEchoNo(echoNo);
        writeDesign(w, model);
        w.flush();
        written += w.bytes();
    }
    if (std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%s: %.1f MB, %d joints, %d members, %d design blocks\n", argv[1], written / 1e6,
                model.jointCount(), model.memberCount(), storeys * model.positions);
    return 0;
}
