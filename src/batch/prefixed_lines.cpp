/*
 * Prefixes lines by means of a stream buffer without storage of its own: each character arrives at
 * overflow, which passes it straight to the target.
 */
#include "batch/prefixed_lines.h"

#include <utility>

PrefixedLines::PrefixedLines(std::ostream& target, std::string prefix)
    : std::ostream(nullptr),
      m_buffer(target, std::move(prefix))
{
    // The base is built before m_buffer, so it starts with a null buffer and badbit set; rdbuf
    // attaches the real one and clears that state.
    rdbuf(&m_buffer);
}

PrefixedLines::Buffer::Buffer(std::ostream& target, std::string prefix)
    : m_target(target),
      m_prefix(std::move(prefix))
{
}

PrefixedLines::Buffer::int_type PrefixedLines::Buffer::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    if (m_lineStart)
        m_target << m_prefix;
    const char c = traits_type::to_char_type(ch);
    m_target.put(c);
    m_lineStart = c == '\n';
    if (m_lineStart)
        m_target.flush();
    return m_target ? ch : traits_type::eof();
}

int PrefixedLines::Buffer::sync()
{
    return m_target.flush() ? 0 : -1;
}
