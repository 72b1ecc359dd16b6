/*
 * Builds trees of display items from one block of bytes. The constructor checks the header, reads
 * the string table, the screens and the symbols, and keeps the remaining bytes as item records,
 * which are decoded only when buildAt or buildScreen asks for them. Item offsets count from the
 * start of those records. A record may stand for an earlier one, and the Built map passed through
 * one build lets such a repeat be cloned instead of decoded again. Reads past the end, bad string
 * numbers and bad offsets throw std::runtime_error.
 */
#include "screens/CompiledLayout.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace screens {

namespace {

using platform::DisplayItem;
using platform::ItemPtr;

constexpr std::string_view kMagic = "CRLAYOUT";
constexpr std::uint32_t kVersion = 3;
constexpr int kMaxDepth = 256;
// In place of an item's name: the item is the one at the offset that follows.
constexpr std::uint32_t kReference = 0xFFFFFFFF;

// The flags of an item, as tools/compile_layout.py writes them: the fields that
// differ from their defaults and follow, in this order.
enum Flag : std::uint16_t {
    kX = 1 << 0,
    kY = 1 << 1,
    kW = 1 << 2,
    kH = 1 << 3,
    kScaleX = 1 << 4,
    kScaleY = 1 << 5,
    kAlpha = 1 << 6,
    kHidden = 1 << 7,
    kNoTouches = 1 << 8,
    kNoChildTouches = 1 << 9,
    kDrawing = 1 << 10,
    kTint = 1 << 11,
    kText = 1 << 12,
    kOutline = 1 << 13,
    kState = 1 << 14,
};

constexpr platform::TextAlign kAligns[] = {platform::TextAlign::Left, platform::TextAlign::Center,
                                           platform::TextAlign::Right};

// Little-endian numbers read from the front of the bytes, each checked against their end.
class Bytes {
  public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}

    template <class T>
    T number() {
        T value;
        // Copied, not cast, because the fields are packed without padding: after an item's 4-byte
        // name and 2-byte flags, a double starts 6 bytes into the record.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    std::string_view take(std::size_t count) {
        // Asking for exactly what is left is allowed and empties the view.
        if (count > bytes_.size()) throw std::runtime_error("the compiled layout is cut short");
        std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }
    std::string_view rest() const { return bytes_; }

  private:
    std::string_view bytes_;
};

// One level further down the tree while it lives; deeper than any layout nests are
// bytes that refer round in a circle.
struct DepthGuard {
    // Counts on the caller's own variable: level 256 passes and 257 throws.
    explicit DepthGuard(int& depth) : depth_(++depth) {
        if (depth > kMaxDepth) throw std::runtime_error("a compiled layout nested too deeply");
    }
    ~DepthGuard() { --depth_; }
    int& depth_;
};

// Bytes::number copies the bytes as they stand, with no swapping.
static_assert(std::endian::native == std::endian::little, "the compiled layout is little-endian");

}  // namespace

CompiledLayout::CompiledLayout(const unsigned char* data, std::size_t size) {
    Bytes in({reinterpret_cast<const char*>(data), size});
    // The version is read only when the magic matches, and it must be equal, not merely recent
    // enough.
    if (in.take(kMagic.size()) != kMagic || in.number<std::uint32_t>() != kVersion) {
        throw std::runtime_error("not a compiled layout of this version");
    }
    strings_.resize(in.number<std::uint32_t>());
    for (std::string& text : strings_) text = in.take(in.number<std::uint32_t>());
    auto string = [&]() -> const std::string& {
        const std::uint32_t number = in.number<std::uint32_t>();
        if (number >= strings_.size()) throw std::runtime_error("a compiled layout's bad string");
        return strings_[number];
    };
    screens_.resize(in.number<std::uint32_t>());
    for (std::string& screen : screens_) {
        screen = string();
        // Kept in step with `screens_`: entry i is the offset of the art of screen i.
        screenArt_.push_back(in.number<std::uint32_t>());
    }
    for (std::uint32_t count = in.number<std::uint32_t>(); count > 0; --count) {
        // The name is read in a statement of its own because C++ does not fix the order in which a
        // call's arguments are evaluated, and both reads advance the same bytes.
        const std::string& name = string();
        symbols_.emplace(name, in.number<std::uint32_t>());
    }
    items_ = in.rest();
}

ItemPtr CompiledLayout::buildAt(std::size_t offset) const {
    // A fresh map for each call, so nothing is shared with items built earlier.
    Built built;
    return build(offset, 0, built);
}

// A screen's art is a 4-byte count followed by that many records end to end.
std::vector<ItemPtr> CompiledLayout::buildScreen(std::size_t screen) const {
    const std::size_t at = screenArt_.at(screen);
    if (at + 4 > items_.size()) throw std::runtime_error("a compiled layout's bad screen");
    std::uint32_t count = 0;
    std::memcpy(&count, items_.data() + at, sizeof count);
    std::vector<ItemPtr> art;
    Built built;
    std::size_t next = at + sizeof count;
    for (; count > 0; --count) {
        // `next` goes in as this record's offset and comes back as the next one's. The map holds
        // plain pointers into the items built so far, which `art` keeps alive while later records
        // may still clone them.
        art.push_back(build(next, 1, built, &next));
    }
    return art;
}

ItemPtr CompiledLayout::build(std::size_t offset, int depth, Built& built, std::size_t* end) const {
    if (offset >= items_.size()) throw std::runtime_error("a compiled layout's bad item");
    Bytes in(items_.substr(offset));
    auto string = [&]() -> const std::string& {
        const std::uint32_t number = in.number<std::uint32_t>();
        if (number >= strings_.size()) throw std::runtime_error("a compiled layout's bad string");
        return strings_[number];
    };
    // As screens::Layout builds an item from its description, field by field.
    auto item = [&](auto& self) -> ItemPtr {
        const DepthGuard deeper(depth);
        // The record's own offset: with 1000 bytes in all and 900 left to read, it starts at 100.
        const std::size_t start = items_.size() - in.rest().size();
        const auto name = in.number<std::uint32_t>();
        if (name == kReference) {
            // An item alike to one written before it: a copy of that one when it is
            // built already, else built from there.
            const auto at = in.number<std::uint32_t>();
            // Pointing backwards does not rule out a circle: a child of the item at 100 may refer
            // to 100, which is not in the map until it is finished. DepthGuard ends such a loop.
            if (at >= start) throw std::runtime_error("a compiled layout's bad reference");
            if (auto found = built.find(at); found != built.end()) return found->second->clone();
            // No end is wanted here, as this reader already stands just past the reference.
            return build(at, depth + 1, built, nullptr);
        }
        if (name >= strings_.size()) throw std::runtime_error("a compiled layout's bad string");
        ItemPtr made = DisplayItem::create(strings_[name]);
        const auto flags = in.number<std::uint16_t>();
        // A field whose flag is clear takes no bytes. With only kX and kH set, two doubles are
        // read, and y and w are 0.
        auto field = [&](Flag flag, double otherwise) {
            return flags & flag ? in.number<double>() : otherwise;
        };
        // Declarators in one declaration are evaluated left to right, which keeps the reads in
        // file order; as arguments of a single call they would not be.
        const double x = field(kX, 0), y = field(kY, 0), w = field(kW, 0), h = field(kH, 0);
        made->setPosition(x, y);
        made->setBaseSize(w, h);
        made->setScaleX(field(kScaleX, 1));
        made->setScaleY(field(kScaleY, 1));
        made->setAlpha(field(kAlpha, 1));
        made->setVisible(!(flags & kHidden));
        if (flags & kDrawing) made->setDrawing(string());
        if (flags & kTint) made->setTint(in.number<std::uint32_t>());
        made->setTakesTouches(!(flags & kNoTouches));
        made->setChildrenTakeTouches(!(flags & kNoChildTouches));
        if (flags & kText) {
            const std::string& value = string();
            platform::TextStyle style;
            style.size = in.number<double>();
            style.color = in.number<std::uint32_t>();
            const auto align = in.number<std::uint8_t>();
            // An alignment number above 2 falls back to centred instead of throwing.
            style.align = align < std::size(kAligns) ? kAligns[align] : platform::TextAlign::Center;
            style.bold = in.number<std::uint8_t>() != 0;
            // The outline belongs to the text's style, so its flag counts only together with
            // kText.
            if (flags & kOutline) style.outline = in.number<std::uint32_t>();
            made->setTextStyle(style);
            made->setText(value);
        }
        // The state number comes before the children in the bytes but is applied after the loops
        // below, once the states it may pick have been added.
        const auto state = flags & kState ? in.number<std::int32_t>() : 0;
        for (std::uint32_t count = in.number<std::uint32_t>(); count > 0; --count) {
            made->addChild(self(self), 0);
        }
        for (std::uint32_t states = in.number<std::uint32_t>(); states > 0; --states) {
            const std::string& name = string();
            const int number = made->addState(name, string());
            for (std::uint32_t count = in.number<std::uint32_t>(); count > 0; --count) {
                // A state's children go under the number addState gave it; those listed before the
                // states go under 0.
                made->addChild(self(self), number);
            }
        }
        if (flags & kState) made->setState(state);
        // Entered only when complete, so a later reference clones the item with all its children
        // and its state.
        built.emplace(start, made.get());
        return made;
    };
    ItemPtr made = item(item);
    if (end) *end = items_.size() - in.rest().size();
    return made;
}

}  // namespace screens
