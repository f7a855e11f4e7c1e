/*
 * Answers text requests about the game's numbers, one line in and one line out. Run reads the
 * lines and hands each to Evaluate, which splits it into words, finds the operation in
 * kOperations, checks the argument count and passes the words to that operation wrapped in a
 * Request. The operation reads its arguments through the Request, which remembers the first
 * failure, and then formats the result or returns that reason as an error. Words are views into
 * the request line, so the line must stay alive and unchanged until the answer is made.
 */
#include "tools/calc/Calc.hpp"

#include "game/numbers/Poly.hpp"
#include "game/numbers/ReadFloat.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <ostream>
#include <vector>

namespace Tools {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Words separated by blanks; a bracketed number may contain blanks ("[1, 2]").
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        // Looks for the next bracket of either kind, so only a '[' closed before another one opens
        // may hold blanks: "[1, 2]" is one word, but "[1 [2]" is split into "[1" and "[2]".
        const size_t close = line[i] == '[' ? line.find_first_of("[]", i + 1) : std::string_view::npos;
        if (close != std::string_view::npos && line[close] == ']') end = close + 1;
        // Whatever touches the closing bracket stays in the word, so "[1,2]x" reaches ParseGroups
        // whole and is refused there.
        while (end < line.size() && !IsSpace(line[end]))
            ++end;
        tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

template <typename Int> bool ParseInt(std::string_view text, Int& value) {
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Success also requires that the whole text was used: "12x" stops at the x and returns false,
    // as does a number too large for Int.
    return ec == std::errc{} && end == text.data() + text.size();
}

// Optional sign, then digits only.
bool IsInteger(std::string_view text) {
    // Checks the form without computing the value, which lets ParseGroups tell a bad group from
    // one that is too large: "70000" passes here and fails on the range later.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool ParseFloat(std::string_view text, float& value) {
    // These spellings match what FloatText writes, so a printed result can be given back as an
    // argument.
    if (text == "nan") {
        value = std::nanf("");
        return true;
    }
    if (text == "inf" || text == "-inf") {
        value = text[0] == '-' ? -INFINITY : INFINITY;
        return true;
    }
    return Code::Utils::ReadFloat(text, '.', value);
}

bool ParsePostfix(std::string_view text, BigNumberPostfix& postfix) {
    int index = -1;
    // A group may be given by its number or by its postfix name; the names are searched only when
    // the text does not read as a number.
    if (!ParseInt(text, index)) {
        for (int i = 0; i <= BigNumber::TopGroup; ++i)
            if (text == BigNumberPostfixName(static_cast<BigNumberPostfix>(i))) index = i;
    }
    if (index < 0 || index > BigNumber::TopGroup) return false;
    postfix = static_cast<BigNumberPostfix>(index);
    return true;
}

std::string JsonString(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string FloatText(float v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[32];
    // Nine significant digits are enough to read the same float back.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

Calc::Answer Error(std::string reason) {
    return {"error: " + std::move(reason), false};
}
Calc::Answer Ok(std::string text) {
    return {std::move(text), true};
}

// A request whose arguments are all read; the reason of the first that is not.
class Request {
public:
    explicit Request(std::vector<std::string_view> args) : _args(std::move(args)) {}

    // The readers do not check the index i; they rely on Evaluate having compared the argument
    // count with the operation's arity.
    bool Number(size_t i, BigNumber& n) {
        std::string why;
        if (Calc::ParseGroups(_args[i], n, why)) return true;
        return Fail(why);
    }
    bool Float(size_t i, float& v) {
        return ParseFloat(_args[i], v) || Fail("not a decimal number: " + Quoted(_args[i]));
    }
    template <typename Int> bool Integer(size_t i, Int& v) {
        return ParseInt(_args[i], v) || Fail("not an integer in range: " + Quoted(_args[i]));
    }
    bool Postfix(size_t i, BigNumberPostfix& p) {
        return ParsePostfix(_args[i], p) || Fail("not a group index 0 to 12: " + Quoted(_args[i]));
    }
    std::string_view Arg(size_t i) const { return _args[i]; }
    size_t Count() const { return _args.size(); }
    const std::string& Reason() const { return _reason; }

private:
    // Returning false lets a reader end in "|| Fail(...)". A reason already stored is kept, so the
    // first failure is the one reported.
    bool Fail(std::string reason) {
        if (_reason.empty()) _reason = std::move(reason);
        return false;
    }
    std::vector<std::string_view> _args;
    std::string _reason;
};

struct Operation {
    std::string_view name;
    // Number of arguments; -1 for "at least two" (solve).
    int arity;
    Calc::Answer (*run)(Request&);
};

// The operation is a template argument, so each instance is a plain function that fits
// Operation::run. The || stops at the first unreadable argument.
template <BigNumber (*F)(const BigNumber&, const BigNumber&)> Calc::Answer Binary(Request& r) {
    BigNumber a, b;
    if (!r.Number(0, a) || !r.Number(1, b)) return Error(r.Reason());
    return Ok(Calc::FormatGroups(F(a, b)));
}

template <bool (*F)(const BigNumber&, const BigNumber&)> Calc::Answer Compare(Request& r) {
    BigNumber a, b;
    if (!r.Number(0, a) || !r.Number(1, b)) return Error(r.Reason());
    return Ok(F(a, b) ? "true" : "false");
}

// This and the functions below give each operator a name that can be passed as a template argument
// to Binary or Compare.
BigNumber Plus(const BigNumber& a, const BigNumber& b) {
    return a + b;
}
BigNumber Minus(const BigNumber& a, const BigNumber& b) {
    return a - b;
}
BigNumber Times(const BigNumber& a, const BigNumber& b) {
    return a * b;
}
BigNumber Over(const BigNumber& a, const BigNumber& b) {
    return a / b;
}
bool Gt(const BigNumber& a, const BigNumber& b) {
    return a > b;
}
bool Lt(const BigNumber& a, const BigNumber& b) {
    return a < b;
}
bool Ge(const BigNumber& a, const BigNumber& b) {
    return a >= b;
}
bool Le(const BigNumber& a, const BigNumber& b) {
    return a <= b;
}
bool Eq(const BigNumber& a, const BigNumber& b) {
    return a == b;
}

Calc::Answer Percentage(Request& r) {
    BigNumber a;
    int n = 0;
    if (!r.Number(0, a) || !r.Integer(1, n)) return Error(r.Reason());
    return Ok(Calc::FormatGroups(BigNumber::PercentageIncrease(a, n)));
}

Calc::Answer GetInt(Request& r) {
    BigNumber a;
    if (!r.Number(0, a)) return Error(r.Reason());
    return Ok(std::to_string(BigNumber::GetInt(a)));
}

Calc::Answer Text(Request& r) {
    BigNumber a;
    if (!r.Number(0, a)) return Error(r.Reason());
    // Quoted and escaped so that the game's text stays on one line and its blanks can be seen.
    return Ok(JsonString(a.ToString()));
}

Calc::Answer FromFloat(Request& r) {
    float v = 0;
    BigNumberPostfix p{};
    if (!r.Float(0, v) || !r.Postfix(1, p)) return Error(r.Reason());
    return Ok(Calc::FormatGroups(BigNumber(v, p)));
}

Calc::Answer FromInteger(Request& r) {
    int64_t v = 0;
    if (!r.Integer(0, v)) return Error(r.Reason());
    return Ok(Calc::FormatGroups(BigNumber::From(v)));
}

Calc::Answer Amount(Request& r) {
    float v = 0;
    if (!r.Float(0, v)) return Error(r.Reason());
    return Ok(Calc::FormatGroups(BigNumber::GetMoneyFromAmount(v)));
}

// solve EXPR X: the expression may contain blanks; X is the last word.
Calc::Answer Solve(Request& r) {
    // Cannot wrap below zero, as Evaluate lets solve through only with at least two arguments.
    const size_t last = r.Count() - 1;
    float x = 0;
    if (!r.Float(last, x)) return Error(r.Reason());
    // The words are joined without the blanks between them: "solve 2 + 3 4" gives the expression
    // "2+3" and x = 4.
    std::string expression;
    for (size_t i = 0; i < last; ++i)
        expression += r.Arg(i);
    return Ok(FloatText(Code::Utils::Poly(expression).Solve(x)));
}

constexpr Operation kOperations[] = {
    {"add", 2, Binary<Plus>}, {"sub", 2, Binary<Minus>}, {"mul", 2, Binary<Times>}, {"div", 2, Binary<Over>},
    {"pct", 2, Percentage},   {"gt", 2, Compare<Gt>},    {"lt", 2, Compare<Lt>},    {"ge", 2, Compare<Ge>},
    {"le", 2, Compare<Le>},   {"eq", 2, Compare<Eq>},    {"getint", 1, GetInt},     {"text", 1, Text},
    {"float", 2, FromFloat},  {"from", 1, FromInteger},  {"amount", 1, Amount},     {"solve", -1, Solve},
};

} // namespace

std::string Calc::FormatGroups(const BigNumber& number) {
    std::string out = "[";
    for (int i = 0; i < BigNumber::GroupCount; ++i) {
        if (i > 0) out += ',';
        out += std::to_string(number.Array()[static_cast<size_t>(i)]);
    }
    return out + "]";
}

bool Calc::ParseGroups(std::string_view text, BigNumber& number, std::string& error) {
    // The length test comes first because front and back need a non-empty text, and the size - 2
    // below would otherwise wrap.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        error = "malformed number " + Quoted(text) + " (write groups lowest first: [567,234,1])";
        return false;
    }
    std::string_view body = text.substr(1, text.size() - 2);
    int16_t groups[BigNumber::GroupCount] = {};
    size_t count = 0;
    for (;;) {
        const size_t comma = body.find(',');
        const std::string_view item = Trim(body.substr(0, comma));
        // An empty item is refused too, so "[]" and "[1,2,]" are both errors.
        if (!IsInteger(item)) {
            error = "malformed number " + Quoted(text) + ": group " + Quoted(item) + " is not an integer";
            return false;
        }
        int64_t value = 0;
        // Read as 64 bits and then compared, so 40000 is reported as out of range instead of being
        // cut to 16 bits. A value too large even for 64 bits gets the same message.
        if (!ParseInt(item, value) || value < INT16_MIN || value > INT16_MAX) {
            error = "group " + std::string(item) + " of " + Quoted(text) + " is outside the 16-bit range";
            return false;
        }
        // Checked before the store below, so a 14th group is refused and not written past the
        // array.
        if (count == BigNumber::GroupCount) {
            error = "more than 13 groups in " + Quoted(text);
            return false;
        }
        groups[count++] = static_cast<int16_t>(value);
        if (comma == std::string_view::npos) break;
        body.remove_prefix(comma + 1);
    }
    // Reached only when every group was read, so number is left alone on failure. For [567,234,1]
    // the span holds three groups.
    number = BigNumber(std::span<const int16_t>(groups, count));
    return true;
}

Calc::Answer Calc::Evaluate(std::string_view line) {
    std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty()) return Error("empty request");
    // A view into line, not into the vector, so it stays valid when the first token is erased.
    const std::string_view name = tokens.front();
    tokens.erase(tokens.begin());
    for (const Operation& op : kOperations) {
        if (op.name != name) continue;
        const bool countOk =
            op.arity < 0 ? tokens.size() >= 2 : tokens.size() == static_cast<size_t>(op.arity);
        if (!countOk) {
            const std::string wanted = op.arity < 0 ? "at least 2" : std::to_string(op.arity);
            return Error(std::string(name) + " takes " + wanted + " arguments, got " +
                         std::to_string(tokens.size()));
        }
        Request request(std::move(tokens));
        return op.run(request);
    }
    return Error("unknown operation " + Quoted(name));
}

int Calc::Run(std::istream& in, std::ostream& out) {
    int status = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines get no answer, so the n-th answer belongs to the n-th non-blank line.
        if (Trim(line).empty()) continue;
        const Answer answer = Evaluate(line);
        // One bad request sets the status for the whole run, but the lines after it are still
        // answered.
        if (!answer.ok) status = 1;
        out << answer.text << '\n';
    }
    out.flush();
    return status;
}

} // namespace Tools
