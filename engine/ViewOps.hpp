#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The only way anything reaches the screen. Ops are appended to one byte buffer per frame that the
// host reads in order. Layout of every op: u8 code, u32 node id, then the payload its line below
// names, little endian. Field kinds: u8, u32, f32 (IEEE single), str (u32 byte length + UTF-8
// bytes), points (u32 count + count x (f32 x, f32 y)). Positions and sizes are reference units.
// The web shell's op table is generated from these lines (platform/web/shell/scripts/viewOps.mjs),
// so each keeps the form "Name = code, // kind name (note), ..." or "// -" for no payload.
enum class ViewOp : std::uint8_t {
    Create = 1,          // u32 parent (0 = stage), u32 sibling, str kind, str name
    Destroy = 2,         // -
    SetActive = 3,       // u8 on
    SetText = 4,         // str text
    SetColor = 5,        // u32 rgba (0xRRGGBBAA)
    SetSprite = 6,       // str sprite
    SetFill = 7,         // f32 fill (0..1)
    SetInteractable = 8, // u8 on
    SetHitTest = 9,      // u8 on
    Reparent = 10,       // u32 parent, u32 sibling
    SetSibling = 11,     // u32 sibling
    SetPosition = 12,    // f32 x, f32 y
    SetSize = 13,        // f32 w, f32 h
    SetRotation = 14,    // f32 degrees (counter-clockwise)
    PlayClip = 15,       // str clip, f32 length (seconds), f32 speed, u8 loop
    SetParam = 16,       // str name, f32 value
    SetInputValue = 17,  // str value
    SetFocus = 18,       // u8 on
    SetClass = 19,       // str name, u8 on
    SetName = 20,        // str name
    SetLine = 21,        // f32 width, u8 loop, points points
    SetAttr = 22,        // str name, str value (host-defined presentation hints, e.g. input mode)
};

class ViewOpWriter {
public:
    void Op(ViewOp op, std::uint32_t node) {
        U8(static_cast<std::uint8_t>(op));
        U32(node);
        ++_count;
    }
    void U8(std::uint8_t v) { _bytes.push_back(v); }
    void U32(std::uint32_t v) {
        std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        _bytes.insert(_bytes.end(), b, b + 4);
    }
    void F32(float f) {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Str(std::string_view s) {
        U32(static_cast<std::uint32_t>(s.size()));
        _bytes.insert(_bytes.end(), s.begin(), s.end());
    }

    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::size_t Count() const { return _count; }
    // Empties the buffer but keeps its capacity, so steady frames allocate nothing.
    void Clear() {
        _bytes.clear();
        _count = 0;
    }

private:
    std::vector<std::uint8_t> _bytes;
    std::size_t _count = 0;
};

// Reads a buffer written by ViewOpWriter (the headless host's mirror and the tools use it).
class ViewOpReader {
public:
    ViewOpReader(const std::uint8_t* data, std::size_t size) : _p(data), _end(data + size) {}
    bool AtEnd() const { return _p >= _end; }
    bool Ok() const { return _ok; }
    std::uint8_t U8() {
        if (!Need(1)) return 0;
        return *_p++;
    }
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t v = std::uint32_t{_p[0]} | (std::uint32_t{_p[1]} << 8) | (std::uint32_t{_p[2]} << 16) |
                          (std::uint32_t{_p[3]} << 24);
        _p += 4;
        return v;
    }
    float F32() {
        std::uint32_t v = U32();
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    std::string Str() {
        std::uint32_t n = U32();
        if (!Need(n)) return {};
        std::string s(reinterpret_cast<const char*>(_p), n);
        _p += n;
        return s;
    }

private:
    bool Need(std::size_t n) {
        if (static_cast<std::size_t>(_end - _p) < n) {
            _ok = false;
            _p = _end;
            return false;
        }
        return true;
    }
    const std::uint8_t* _p;
    const std::uint8_t* _end;
    bool _ok = true;
};

} // namespace Engine
