#pragma once

#include "engine/base/MessageBox.h"
#include "engine/layout/LayoutRoot.h"

namespace engine {

// The message box on screen. Its look is the layout "MessageView.ccbi".
class MessageView : public LayoutRoot {
 public:
  MessageView() = default;
  explicit MessageView(const Message& message);
  // From then on the director shows each posted message in one of these, above the scene.
  static void Install();

  std::string_view className() const override { return "MessageView"; }

 private:
  void Bind(Binder& binder) override;

  Label* title_ = nullptr;
  Label* text_ = nullptr;
};

}  // namespace engine
