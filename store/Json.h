#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A JSON string literal of the text; bytes that are not UTF-8 pass as they are and the
// page's decoder shows them as replacement characters.
inline std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Writes compact JSON in order: objects and arrays opened and closed, a member's key
// before its value; the commas between values come by themselves.
class CJsonWriter {
public:
    CJsonWriter& BeginObject() { return Open('{', '}'); }
    CJsonWriter& BeginArray() { return Open('[', ']'); }
    // Closes the innermost open object or array.
    CJsonWriter& End() {
        m_out += m_closers.back();
        m_closers.pop_back();
        m_comma = true;
        return *this;
    }
    CJsonWriter& Key(std::string_view name) {
        Separate();
        m_out += JsonString(name);
        m_out += ':';
        m_afterKey = true;
        return *this;
    }
    CJsonWriter& String(std::string_view text) { return Raw(JsonString(text)); }
    CJsonWriter& Number(long long value) { return Raw(std::to_string(value)); }
    CJsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    CJsonWriter& Null() { return Raw("null"); }
    // A value already written as JSON.
    CJsonWriter& Raw(std::string_view json) {
        Separate();
        m_out += json;
        m_comma = true;
        return *this;
    }

    const std::string& Text() const { return m_out; }

private:
    CJsonWriter& Open(char opener, char closer) {
        Separate();
        m_out += opener;
        m_closers.push_back(closer);
        m_comma = false;
        return *this;
    }
    // The comma before a value or a key, unless it is the first of its object or array
    // or the value of the key just written.
    void Separate() {
        if (m_afterKey) {
            m_afterKey = false;
        } else if (m_comma) {
            m_out += ',';
        }
    }

    std::string m_out;
    std::vector<char> m_closers;
    bool m_comma = false;
    bool m_afterKey = false;
};
