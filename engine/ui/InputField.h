#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

// A text box. What it holds is always valid for its content type and within characterLimit
// (counted in characters, not bytes), whether typed or set by code. A tap focuses it and opens the
// on-screen keyboard; the keyboard's text flows in each frame, and confirming, dismissing or
// DeactivateInputField ends the edit with onEndEdit. A dismissed keyboard puts back the text the
// edit started with.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    bool readOnly = false;

    const std::string& text() const { return text_; }
    // Sets the text (validated and cut to the limit); raises onValueChanged when it changed.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }
    int characterLimit() const { return characterLimit_; }
    // 0: no limit. A shorter limit cuts the text at once.
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit: onEndEdit with the text.
    void DeactivateInputField();
    // Typing: characters the content type refuses are dropped, and nothing past the limit is kept.
    void AppendText(std::string_view typed);
    void Backspace();

    // The text with its content type and limit applied (what SetText would store).
    std::string Validate(std::string_view value) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        Selectable::DeclareFields(f);
        f.Field("text", &InputField::text_);
        f.Field("characterLimit", &InputField::characterLimit_);
        f.Field("contentType", &InputField::contentType);
        f.Field("lineType", &InputField::lineType);
        f.Field("readOnly", &InputField::readOnly);
        f.Field("onValueChanged", &InputField::onValueChanged);
        f.Field("onEndEdit", &InputField::onEndEdit);
    }

private:
    void Assign(std::string_view value, bool notify);
    KeyboardType KeyboardFor() const;

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    std::string originalText_;  // the text when the edit began, restored when the keyboard is dismissed
    OnScreenKeyboard keyboard_;
};

}  // namespace Zundrel::Engine
