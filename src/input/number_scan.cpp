/*
 * Reads numbers out of loosely formatted text in two independent ways. leadingNumber gathers a
 * clean copy of the number through a Cursor that skips blanks, then converts it with from_chars,
 * which does not depend on the locale. skipNonNumeric and skipNumeric convert nothing; called in
 * turn, they give the start and the end of each run of number characters in a line.
 */
#include "input/number_scan.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace {

// "-", ".", "/" and the digits.
bool isNumberChar(char c)
{
    // The set is one unbroken ASCII range, 45 to 57; "+" (43) and "," (44) fall just below it.
    return c >= '-' && c <= '9';
}

bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks text while skipping the ignored whitespace.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    {
        skipIgnored();
    }

    bool atEnd() const { return m_pos >= m_text.size(); }
    // The NUL given at the end matches no digit, sign, point or exponent letter, so callers need
    // no end test of their own.
    char peek() const { return atEnd() ? '\0' : m_text[m_pos]; }
    void advance()
    {
        ++m_pos;
        skipIgnored();
    }
    size_t position() const { return m_pos; }
    void rewind(size_t pos) { m_pos = pos; }

private:
    void skipIgnored()
    {
        while (m_pos < m_text.size() && isIgnored(m_text[m_pos]))
            ++m_pos;
    }

    std::string_view m_text;
    size_t m_pos = 0;
};

// Appends the digits at the cursor to out; gives how many were taken.
size_t takeDigits(Cursor& cursor, std::string& out)
{
    // Since advance skips blanks, "12 34" is gathered as 1234: two columns passed in one text
    // would merge.
    size_t taken = 0;
    while (isDigit(cursor.peek())) {
        out += cursor.peek();
        cursor.advance();
        ++taken;
    }
    return taken;
}

// Decimal exponent of the leading significant digit of a mantissa written
// as digits "intPart.fracPart", with exponent exp added; large when zero.
long long leadingExponent(std::string_view mantissa, long long exp)
{
    const size_t point = mantissa.find('.');
    const size_t intLen = point == std::string_view::npos ? mantissa.size() : point;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0')
            continue;
        // The power of ten of the digit at i: in "123.4" the 1 gives 2, in "0.05" the 5 gives -2.
        const long long digitPos = i < intLen ? static_cast<long long>(intLen - i - 1)
                                              : -static_cast<long long>(i - intLen);
        return digitPos + exp;
    }
    return std::numeric_limits<long long>::min();
}

} // namespace

double leadingNumber(std::string_view text)
{
    Cursor cursor(text);
    bool negative = false;
    if (cursor.peek() == '+' || cursor.peek() == '-') {
        negative = cursor.peek() == '-';
        cursor.advance();
    }
    std::string mantissa;
    size_t digits = takeDigits(cursor, mantissa);
    if (cursor.peek() == '.') {
        mantissa += '.';
        cursor.advance();
        digits += takeDigits(cursor, mantissa);
    }
    // Counts digits on both sides of the point, so ".5" goes on while "." or a lone sign gives 0.
    if (digits == 0)
        return 0;

    std::string exponent;
    const char letter = cursor.peek();
    if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
        const size_t letterPos = cursor.position();
        cursor.advance();
        std::string sign;
        if (cursor.peek() == '+' || cursor.peek() == '-') {
            sign = cursor.peek();
            cursor.advance();
        }
        std::string expDigits;
        if (takeDigits(cursor, expDigits) > 0)
            exponent = sign + expDigits;
        else
            cursor.rewind(letterPos);
    }

    // Rebuilt with "e" because from_chars does not know the letter D; the sign stays out and is
    // applied at the end.
    std::string number = mantissa;
    if (!exponent.empty())
        number += "e" + exponent;
    double value = 0;
    const std::from_chars_result read = std::from_chars(
        number.data(), number.data() + number.size(), value, std::chars_format::general);
    // from_chars reports overflow and underflow alike and leaves value unchanged, so the size of
    // the number decides: "1e400" has leading exponent 400 and gives infinity, "0.001e-400" has
    // -403 and gives 0.
    if (read.ec == std::errc::result_out_of_range) {
        long long exp = 0;
        if (!exponent.empty()) {
            // Saturate: only the sign of the leading exponent matters here.
            const bool expNegative = exponent[0] == '-';
            const size_t first = exponent[0] == '-' || exponent[0] == '+' ? 1 : 0;
            // Stopping once exp reaches a million keeps a long run of exponent digits from
            // overflowing it.
            for (size_t i = first; i < exponent.size() && exp < 1000000; ++i)
                exp = exp * 10 + (exponent[i] - '0');
            if (expNegative)
                exp = -exp;
        }
        value = leadingExponent(mantissa, exp) >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::optional<size_t> skipNonNumeric(std::string_view line, size_t p)
{
    // Positions are 1-based and 0 is taken as 1. In "  12 7", starting from 1 gives 3, and
    // skipNumeric from 3 gives 5, so the run is 5 - 3 = 2 characters long.
    for (size_t i = p == 0 ? 0 : p - 1; i < line.size(); ++i) {
        if (isNumberChar(line[i]))
            return i + 1;
    }
    return std::nullopt;
}

size_t skipNumeric(std::string_view line, size_t p)
{
    size_t i = p == 0 ? 0 : p - 1;
    while (i < line.size() && isNumberChar(line[i]))
        ++i;
    return i + 1;
}
