/*
 * Turns a text script into a list of input events and feeds single events to an Input. Load reads
 * a file and hands it to Parse, which cuts the text into lines, splits each into tokens and reads
 * them left to right through a LineParser. A mistake throws InputScriptError with the file and
 * line, so no partial script is returned. Parse carries the last frame and the fingers that are
 * down from line to line to check their order. ApplyInputEvent does not look at the frame number;
 * its caller has to pick the moment.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

InputScriptError::InputScriptError(std::string f, int l, const std::string& r)
    : std::runtime_error(f + ":" + std::to_string(l) + ": " + r), file(std::move(f)), line(l), reason(r) {}

namespace {

// The quotes themselves are dropped from text, so quoted is what tells a string from a bare word:
// Word refuses quoted tokens and keyboard text requires them.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and quoted strings; a '#' outside quotes ends the line.
std::vector<Token> Tokenize(std::string_view line, std::string& error) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Carriage returns count as blanks, so lines ending in \r\n parse like those ending in \n.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{{}, true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size()) {
                        break;
                    }
                    const char e = line[i++];
                    // Only \n has a special meaning; another escaped character stands for itself,
                    // which covers \" and \\.
                    t.text += e == 'n' ? '\n' : e;
                } else {
                    t.text += d;
                }
            }
            if (!closed) {
                error = "unterminated string";
                return {};
            }
            tokens.push_back(std::move(t));
        } else {
            Token t;
            // The first character is known to be neither a blank nor a quote, so this loop takes
            // at least one and the outer loop moves on. A quote ends the word, so done"12" gives
            // the two tokens done and 12.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '"') {
                t.text += line[i++];
            }
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

// Reads one line's tokens in order, each read consuming the next and failing with the file and
// line when it does not fit. It keeps references to the tokens and the file name, so both must
// outlive it; Parse keeps them alive while the line is read.
class LineParser {
public:
    LineParser(const std::vector<Token>& tokens, const std::string& file, int line)
        : tokens_(tokens), file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& reason) const { throw InputScriptError(file_, line_, reason); }

    bool AtEnd() const { return next_ >= tokens_.size(); }
    const Token& Next(const char* what) {
        if (AtEnd()) {
            Fail(std::string("missing ") + what);
        }
        return tokens_[next_++];
    }
    std::string Word(const char* what) {
        const Token& t = Next(what);
        if (t.quoted) {
            Fail(std::string("expected ") + what + ", found a string");
        }
        return t.text;
    }
    int64_t Integer(const char* what) {
        const std::string w = Word(what);
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The whole word must be used up: "12a" stops at the a and is refused, as is a value that
        // does not fit 64 bits.
        if (ec != std::errc() || end != w.data() + w.size()) {
            Fail(std::string("expected a whole number for ") + what + ", found '" + w + "'");
        }
        return value;
    }
    float Number(const char* what) {
        const std::string w = Word(what);
        float value = 0.0f;
        const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        // from_chars accepts "inf" and "nan", so finiteness is checked separately to keep them out
        // of positions and scroll amounts.
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value)) {
            Fail(std::string("expected a number for ") + what + ", found '" + w + "'");
        }
        return value;
    }
    // Catches leftovers, such as the B in "frame 3 key down A B", that would otherwise be dropped
    // silently.
    void End() const {
        if (!AtEnd()) {
            Fail("unexpected '" + tokens_[next_].text + "' at the end of the line");
        }
    }

private:
    const std::vector<Token>& tokens_;
    const std::string& file_;
    int line_;
    size_t next_ = 0;
};

int MouseButton(LineParser& p) {
    const std::string b = p.Word("mouse button");
    if (b == "left" || b == "0") {
        return 0;
    }
    if (b == "right" || b == "1") {
        return 1;
    }
    if (b == "middle" || b == "2") {
        return 2;
    }
    p.Fail("unknown mouse button '" + b + "' (left, right, middle)");
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string file) {
    InputScript script;
    script.file = file;
    std::set<int> fingersDown;
    int64_t lastFrame = 1;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // The last line may lack a newline: find then gives npos and min turns it into the text's
        // size. For "a\nb" the lines are [0, 1) and [2, 3), and end == 3 stops the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers match what an editor
        // shows.
        ++lineNumber;
        std::string tokenError;
        const std::vector<Token> tokens = Tokenize(line, tokenError);
        if (!tokenError.empty()) {
            throw InputScriptError(file, lineNumber, tokenError);
        }
        if (tokens.empty()) {
            if (end == text.size()) {
                break;
            }
            continue;
        }
        LineParser p(tokens, file, lineNumber);
        InputEvent e;
        e.line = lineNumber;
        if (p.Word("'frame'") != "frame") {
            p.Fail("a line starts with 'frame <number>'");
        }
        e.frame = p.Integer("the frame");
        if (e.frame < 1) {
            p.Fail("frames count from 1");
        }
        // An equal frame passes, so several events can share a frame and keep their order from the
        // file.
        if (e.frame < lastFrame) {
            p.Fail("frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame));
        }
        lastFrame = e.frame;
        const std::string device = p.Word("a device (touch, key, mouse, keyboard)");
        if (device == "touch") {
            const int64_t finger = p.Integer("the finger id");
            // Checked as 64 bits before the cast to int, so a huge id is refused instead of being
            // cut down to a valid one.
            if (finger < 0 || finger > 1000) {
                p.Fail("finger ids are 0..1000");
            }
            e.id = static_cast<int>(finger);
            const std::string phase = p.Word("the touch phase");
            const bool down = fingersDown.count(e.id) != 0;
            if (phase == "began") {
                if (down) {
                    p.Fail("finger " + std::to_string(e.id) + " is already down");
                }
                e.kind = InputEvent::Kind::TouchBegan;
                fingersDown.insert(e.id);
            } else if (phase == "moved" || phase == "ended" || phase == "canceled") {
                if (!down) {
                    p.Fail("finger " + std::to_string(e.id) + " is not down");
                }
                e.kind = phase == "moved"   ? InputEvent::Kind::TouchMoved
                         : phase == "ended" ? InputEvent::Kind::TouchEnded
                                            : InputEvent::Kind::TouchCanceled;
                // Ended and canceled both free the id, so it may begin again, even in the same
                // frame; Input then holds back what does not fit into that frame.
                if (phase != "moved") {
                    fingersDown.erase(e.id);
                }
            } else {
                p.Fail("unknown touch phase '" + phase + "' (began, moved, ended, canceled)");
            }
            // A cancel takes no coordinates, and any written after it are refused by End.
            if (e.kind != InputEvent::Kind::TouchCanceled) {
                e.position.x = p.Number("x");
                e.position.y = p.Number("y");
            }
        } else if (device == "key") {
            const std::string action = p.Word("down or up");
            if (action != "down" && action != "up") {
                p.Fail("expected 'down' or 'up', found '" + action + "'");
            }
            e.kind = action == "down" ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
            const std::string name = p.Word("a key name");
            const auto key = KeyFromName(name);
            if (!key) {
                p.Fail("unknown key '" + name + "'");
            }
            e.key = *key;
        } else if (device == "mouse") {
            const std::string action = p.Word("move, down, up or scroll");
            if (action == "move") {
                e.kind = InputEvent::Kind::MouseMove;
                e.position.x = p.Number("x");
                e.position.y = p.Number("y");
            } else if (action == "down" || action == "up") {
                e.kind = action == "down" ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
                e.id = MouseButton(p);
            } else if (action == "scroll") {
                // Scroll has a vertical amount only, kept in position.y; ApplyInputEvent passes 0
                // for x.
                e.kind = InputEvent::Kind::MouseScroll;
                e.position.y = p.Number("the scroll amount");
            } else {
                p.Fail("unknown mouse action '" + action + "' (move, down, up, scroll)");
            }
        } else if (device == "keyboard") {
            const std::string action = p.Word("text, done or cancel");
            if (action == "text" || action == "done") {
                e.kind = action == "text" ? InputEvent::Kind::KeyboardText : InputEvent::Kind::KeyboardDone;
                // For text, Next is called even at the end of the line, so a missing string fails
                // there. A bare done leaves e.text unset, which KeyboardDone takes as keeping the
                // text already there.
                if (!p.AtEnd() || action == "text") {
                    const Token& t = p.Next("a quoted text");
                    if (!t.quoted) {
                        p.Fail("the keyboard text goes in double quotes");
                    }
                    e.text = t.text;
                }
            } else if (action == "cancel") {
                e.kind = InputEvent::Kind::KeyboardCancel;
            } else {
                p.Fail("unknown keyboard action '" + action + "' (text, done, cancel)");
            }
        } else {
            p.Fail("unknown device '" + device + "' (touch, key, mouse, keyboard)");
        }
        p.End();
        script.events.push_back(std::move(e));
        if (end == text.size()) {
            break;
        }
    }
    return script;
}

InputScript InputScript::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw InputScriptError(path, 0, "cannot read the input script");
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

void ApplyInputEvent(Input& input, const InputEvent& e, const std::string& file) {
    using Kind = InputEvent::Kind;
    // Only the keyboard calls report back; the other kinds leave this true and log no warning
    // here.
    bool applied = true;
    switch (e.kind) {
        case Kind::TouchBegan:
            input.TouchBegan(e.id, e.position);
            break;
        case Kind::TouchMoved:
            input.TouchMoved(e.id, e.position);
            break;
        case Kind::TouchEnded:
            input.TouchEnded(e.id, e.position);
            break;
        case Kind::TouchCanceled:
            input.TouchCanceled(e.id);
            break;
        case Kind::KeyDown:
            input.KeyDown(e.key);
            break;
        case Kind::KeyUp:
            input.KeyUp(e.key);
            break;
        case Kind::MouseMove:
            input.MouseMove(e.position);
            break;
        case Kind::MouseDown:
            input.MouseButtonDown(e.id);
            break;
        case Kind::MouseUp:
            input.MouseButtonUp(e.id);
            break;
        case Kind::MouseScroll:
            input.MouseScroll({0.0f, e.position.y});
            break;
        case Kind::KeyboardText:
            // Parse sets a text for this kind, so the fallback matters only for events built
            // elsewhere without one.
            applied = input.KeyboardText(e.text.value_or(""));
            break;
        case Kind::KeyboardDone:
            applied = input.KeyboardDone(e.text);
            break;
        case Kind::KeyboardCancel:
            applied = input.KeyboardCancel();
            break;
    }
    if (!applied) {
        Log::Warning(file + ":" + std::to_string(e.line) + ": no on-screen keyboard is open");
    }
}

}  // namespace Zundrel::Engine
