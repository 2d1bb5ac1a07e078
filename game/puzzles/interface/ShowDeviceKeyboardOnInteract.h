#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "game/interaction/interface/IOnInteract.h"

namespace Zundrel::Game::Interaction {

// An interaction that opens the device's on-screen keyboard and, once the keyboard has closed (accepted,
// cancelled or focus lost), hands its text to whoever listens, once per opening. The text is plain data
// of at most kMaxTextLength bytes. Header-only, because the easter eggs of the foundation listen to it.
class ShowDeviceKeyboardOnInteract : public Engine::Component, public IOnInteract {
public:
    static constexpr std::size_t kMaxTextLength = 64;

    Engine::Event<const std::string&> OnIntroduceTextInKeyboard;

    Engine::Task<> DoOnInteract(Engine::CancellationToken) override {
        std::string text;
        if (Engine::Input* input = world().Get<Engine::Input>()) {
            Engine::KeyboardRequest request;
            request.autocorrection = false;
            request.alert = true;
            request.characterLimit = static_cast<int>(kMaxTextLength);
            Engine::OnScreenKeyboard keyboard = input->OpenKeyboard(request);
            // Real time, as the keyboard stays up while the game is paused.
            while (keyboard.active() && keyboard.status() == Engine::KeyboardStatus::Visible) {
                co_await Engine::DelayRealtime(std::chrono::milliseconds(10));
            }
            text = keyboard.text();
        }
        if (text.size() > kMaxTextLength) {
            // Cut on a character boundary, never inside a multi-byte character.
            std::size_t size = 0;
            while (size < text.size()) {
                const std::size_t next = size + Engine::Utf8::DecodeAt(text, size).length;
                if (next > kMaxTextLength) {
                    break;
                }
                size = next;
            }
            text.resize(size);
        }
        OnIntroduceTextInKeyboard.Invoke(text);
    }
};

}  // namespace Zundrel::Game::Interaction
