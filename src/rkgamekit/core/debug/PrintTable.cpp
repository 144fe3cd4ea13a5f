/*
 * Turns a JSON value into indented lines of text and prints them. Dump walks the value depth
 * first: addEntries writes a line for each plain entry and calls itself for a nested table, and
 * all lines pass through addLine, which indents them and puts in the headings. dumpTable hands the
 * lines back for callers that print them in their own way.
 */
#include "rkgamekit/core/debug/PrintTable.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace rk {
namespace {

using engine::Json;

/// Device logs cut long messages off, so a dump is headed anew after this many lines.
constexpr std::size_t kChunkSize = 7000;

class Dump {
public:
    // Keeps a reference to the options, so they must outlive the dump. A negative indent size
    // counts as 0.
    explicit Dump(const PrintTableOptions& options)
        : options_(options), indent_(options.customIndent.value_or(std::string(std::max(options.indentSize, 0), ' ')))
    {}

    // Callable only on a temporary, since it moves the lines out and leaves the dump spent.
    std::vector<std::string> of(const Json& value) &&
    {
        if (value.is_structured()) {
            addLine(0, toString(value) + " {");
            addEntries(value, 1);
            addLine(1, "}");
        } else {
            addLine(0, injectiveToString(value));
        }
        return std::move(lines_);
    }

private:
    void addEntries(const Json& parent, int depth)
    {
        // Entries of the outer table have depth 1 and so stand 2 indents in, which is 8 blanks by
        // default, one indent further than that table's closing brace.
        const int indents = depth + 1;
        // With a maxDepth of 1, a nested table still gets its opening and closing lines, but depth
        // 2 > 1 puts the notice in place of its entries.
        if (options_.maxDepth && depth > *options_.maxDepth) {
            addLine(indents, "(max depth limit reached)");
            return;
        }
        for (const TableKey& key : table::keysOf(parent)) {
            const Json& value = table::valueAt(parent, key);
            const std::string keyText = std::visit([](const auto& plain) { return injectiveToString(plain); }, key);
            const std::string head = "[" + keyText + "] = ";
            if (!value.is_structured()) {
                addLine(indents, head + injectiveToString(value) + ",");
            } else if (options_.skipKeys.contains(key)) {
                addLine(indents, head + "(skipped),");
            } else if (options_.skipValues.contains(&value)) {
                addLine(indents, head + toString(value) + " { (skipped) },");
            } else {
                addLine(indents, head + toString(value) + " {");
                addEntries(value, depth + 1);
                addLine(indents, "},");
            }
        }
    }

    void addLine(int indents, const std::string& text)
    {
        // Headings are not counted themselves. They come before the 1st, the 7001st and the
        // 14001st line that is added.
        if (count_++ % kChunkSize == 0)
            lines_.emplace_back(lines_.empty() ? "printTable call :" : "printTable call (cont.) :");
        std::string line;
        for (int i = 0; i < indents; ++i)
            line += indent_;
        lines_.push_back(line + text);
    }

    const PrintTableOptions& options_;
    std::string indent_;
    std::vector<std::string> lines_;
    std::size_t count_ = 0;
};

} // namespace

std::string toString(const Json& value)
{
    // The address is that of the object passed in, so a copy of a table shows a different one.
    if (value.is_structured())
        return fmt::format("table: {}", fmt::ptr(&value));
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? "nil" : engine::json::encode(value);
}

std::string injectiveToString(const Json& value)
{
    return value.is_string() ? '"' + toString(value) + '"' : toString(value);
}

std::vector<std::string> dumpTable(const Json& value, const PrintTableOptions& options)
{
    return Dump(options).of(value);
}

void printTable(const engine::Console& console, const Json& value, const PrintTableOptions& options)
{
    for (const std::string& line : dumpTable(value, options))
        console.print(line);
}

} // namespace rk
