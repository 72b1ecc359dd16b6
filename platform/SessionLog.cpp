/*
 * Writes and reads the text form of a session: a magic line, the seed, the store files as counted
 * raw bytes, one line per event and an optional end line. The write functions can be called one by
 * one while a session runs, or together through writeSessionLog(). readSessionLog() takes the text
 * apart with Reader, words() and number(), and throws at the first line that breaks the format or
 * the order of events. Copying and restoring store files share storeFileNames() or its result, so
 * a log carries the store and its backup only.
 */
#include "platform/SessionLog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iomanip>
#include <limits>
#include <locale>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/StoreFiles.h"

namespace platform {

namespace {

constexpr std::string_view kMagic = "crust-rush-session 1";

using Kind = SessionEvent::Kind;
// Used in both directions, by kindName() to write and by kindOf() to read, so a new kind needs a
// row here to survive a round trip.
constexpr std::array<std::pair<Kind, std::string_view>, 5> kKindNames{{
    {Kind::Press, "press"},
    {Kind::Move, "move"},
    {Kind::Release, "release"},
    {Kind::LostFocus, "lost-focus"},
    {Kind::RegainedFocus, "regained-focus"},
}};

std::string_view kindName(Kind kind) {
    for (const auto& [k, name] : kKindNames) {
        if (k == kind) return name;
    }
    return "press";
}

// A text that reads back as the same double (17 significant digits), with a point
// whatever the machine's language.
std::string exact(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << value;
    return text.str();
}

// Reads the text of a session file line by line, and says where a fault is.
class Reader {
  public:
    explicit Reader(std::string text) : text_(std::move(text)) {}

    // at_ can stand one past the size, after a last line without a newline, hence >= and not ==.
    bool atEnd() const { return at_ >= text_.size(); }
    std::string_view line() {
        const std::size_t end = std::min(text_.find('\n', at_), text_.size());
        // The view points into text_, so it is good only while the reader lives and its text is
        // unchanged.
        std::string_view line(text_.data() + at_, end - at_);
        at_ = end + 1;
        ++lineNumber_;
        return line;
    }
    // Takes count raw bytes, newlines included, and then the newline that the writer puts after
    // them. With 3 bytes left, a count of 4 is refused. The inner min keeps the subtraction from
    // wrapping round when at_ is already past the end.
    std::string bytes(std::size_t count) {
        if (text_.size() - std::min(at_, text_.size()) < count) fail("the file ends inside it");
        std::string bytes = text_.substr(at_, count);
        at_ += count;
        lineNumber_ += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
        // A wrong count would leave at_ in the middle of the contents, and the rest of them would
        // be read as session lines.
        if (at_ < text_.size() && text_[at_] != '\n') fail("its length is wrong");
        ++at_;
        return bytes;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("session file, line " + std::to_string(lineNumber_) + ": " + what);
    }

  private:
    std::string text_;
    std::size_t at_ = 0;
    int lineNumber_ = 0;
};

// Runs of spaces count as one, and an empty or blank line gives no words. The results are views
// into the same text as the line.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

// The whole word must be the number: "12" gives 12, while "12x" is refused, as is a whole number
// that does not fit T.
template <class T>
T number(const Reader& reader, std::string_view word) {
    T value{};
    bool read = false;
    if constexpr (std::is_floating_point_v<T>) {
        // Not from_chars: some standard libraries have it for whole numbers only.
        std::istringstream text{std::string(word)};
        text.imbue(std::locale::classic());
        read = static_cast<bool>(text >> value) && text.peek() == std::char_traits<char>::eof();
    } else {
        const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
        read = result.ec == std::errc{} && result.ptr == word.data() + word.size();
    }
    if (!read) reader.fail("\"" + std::string(word) + "\" is not a number");
    return value;
}

Kind kindOf(const Reader& reader, std::string_view word) {
    for (const auto& [kind, name] : kKindNames) {
        if (name == word) return kind;
    }
    reader.fail("unknown event \"" + std::string(word) + "\"");
}

}  // namespace

Millis SessionLog::end() const {
    // Without an end line the last event's time stands in, or 0 if there are no events.
    if (endsAt) return *endsAt;
    return events.empty() ? 0 : events.back().at;
}

std::vector<std::string> storeFileNames(const std::string& storeName) {
    return {storeName + ".json", storeName + ".json.bak"};
}

std::vector<StoreFileCopy> copyStoreFiles(const std::filesystem::path& folder,
                                          const std::string& storeName) {
    std::vector<StoreFileCopy> copies;
    for (const std::string& name : storeFileNames(storeName)) {
        store_files::FileRead read = store_files::readStoreFile(folder / name);
        // A file that is missing, unreadable or not a store is left out without an error, so the
        // result can hold two copies, one or none.
        if (read.outcome == store_files::FileRead::Outcome::Read) {
            copies.push_back({name, std::move(read.bytes)});
        }
    }
    return copies;
}

void restoreStoreFiles(const std::filesystem::path& folder,
                       const std::vector<StoreFileCopy>& files) {
    for (const StoreFileCopy& file : files) {
        std::ofstream out(folder / file.name, std::ios::binary | std::ios::trunc);
        out << file.bytes;
        // The flush comes before the test because a failed write may show only when the buffered
        // bytes go out.
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + (folder / file.name).string());
        }
    }
}

// The size stands before the bytes, so the contents may hold newlines or even text that looks like
// an event line. For a store called "save" that holds "{}", the lines are "file save.json 2" and
// "{}".
void writeSessionHeader(std::ostream& out, const SessionLog& log) {
    out << kMagic << '\n' << "seed " << log.seed << '\n';
    for (const StoreFileCopy& file : log.store) {
        out << "file " << file.name << ' ' << file.bytes.size() << '\n' << file.bytes << '\n';
    }
}

// A press at 1200 ms after an advance, at x 10 and y 20.5, becomes "event 1200 1 press 10 20.5".
// Kinds without a position still write both numbers, since the reader expects six words.
void writeSessionEvent(std::ostream& out, const SessionEvent& event) {
    out << "event " << event.at << ' ' << (event.afterAdvance ? 1 : 0) << ' '
        << kindName(event.kind) << ' ' << exact(event.x) << ' ' << exact(event.y) << '\n';
}

void writeSessionEnd(std::ostream& out, Millis at) {
    out << "end " << at << '\n';
}

void writeSessionLog(const std::filesystem::path& file, const SessionLog& log) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    writeSessionHeader(out, log);
    for (const SessionEvent& event : log.events) writeSessionEvent(out, event);
    // A log without an end time gets no end line, so reading it back leaves endsAt unset again.
    if (log.endsAt) writeSessionEnd(out, *log.endsAt);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

SessionLog readSessionLog(const std::filesystem::path& file, const std::string& storeName) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    Reader reader(text.str());
    if (reader.line() != kMagic) reader.fail("this is not a session file");

    SessionLog log;
    const std::vector<std::string> allowed = storeFileNames(storeName);
    bool seeded = false;
    while (!reader.atEnd()) {
        // The words are views into the reader's text, which outlives the loop.
        const std::vector<std::string_view> w = words(reader.line());
        if (w.empty()) continue;
        // Blank lines were skipped above, so they may still follow the end line.
        if (log.endsAt) reader.fail("nothing may follow the end line");
        // The seed is taken once, and like the store files it must come before the first event;
        // otherwise the line falls through to the last branch and is refused.
        if (w[0] == "seed" && w.size() == 2 && !seeded && log.events.empty()) {
            log.seed = number<std::uint64_t>(reader, w[1]);
            seeded = true;
        } else if (w[0] == "file" && w.size() == 3 && log.events.empty()) {
            const std::string name(w[1]);
            // restoreStoreFiles() joins these names to a folder, so a name outside the store's own
            // two must not get into the log.
            if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
                reader.fail("\"" + name + "\" is not a file of the store");
            }
            const auto size = number<std::size_t>(reader, w[2]);
            // The same limit as readStoreFile() uses, checked before the bytes are copied.
            if (size > store_files::kMostBytes) reader.fail("the store file is too large");
            log.store.push_back({name, reader.bytes(size)});
        } else if (w[0] == "event" && w.size() == 6) {
            SessionEvent event;
            event.at = number<Millis>(reader, w[1]);
            const int advanced = number<int>(reader, w[2]);
            if (advanced != 0 && advanced != 1) reader.fail("the advance mark is 0 or 1");
            event.afterAdvance = advanced == 1;
            event.kind = kindOf(reader, w[3]);
            event.x = number<double>(reader, w[4]);
            event.y = number<double>(reader, w[5]);
            const Millis before = log.events.empty() ? 0 : log.events.back().at;
            // The same rule as in SessionInput::deliver(), with the clock starting at 0. After an
            // event at 40, "event 40 0 ..." is fine, "event 50 0 ..." is refused because nothing
            // moved the clock, and "event 30 1 ..." is refused because time would run back.
            if (event.at < before || (!event.afterAdvance && event.at != before)) {
                reader.fail("the events are out of order");
            }
            log.events.push_back(event);
        } else if (w[0] == "end" && w.size() == 2) {
            const Millis at = number<Millis>(reader, w[1]);
            // endsAt is still unset here, so log.end() is the time of the last event, or 0.
            if (at < log.end()) reader.fail("the session ends before its last event");
            log.endsAt = at;
        } else {
            reader.fail("unexpected \"" + std::string(w[0]) + "\"");
        }
    }
    if (!seeded) reader.fail("the seed is missing");
    return log;
}

}  // namespace platform
