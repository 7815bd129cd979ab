#pragma once
// The application object of a windowed program: its title, the windows created at start-up
// in a fixed order (the first becomes the main form), the hint timings, the message loop and
// the processing of pending events inside long loops.
//
// One object exists while the program runs (tests may make one per test); Current() finds it.
// It owns the forms it created and destroys them, last created first, when it is destroyed.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The application object in use, nullptr when there is none.
  static Application* Current();

  // Title of the program (8-bit text). Editions and instances are told apart by it.
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Title() const { return title_; }

  // Help file of the program (a path).
  void SetHelpFile(std::string helpFile) { helpFile_ = std::move(helpFile); }
  const std::string& HelpFile() const { return helpFile_; }

  // Appends a form to the creation order. CreateForms constructs it, stores it in `variable`
  // and only then runs its FormCreate handler when it has one, so that the handler may already
  // use its own form variable. The variable is cleared when the application destroys the form.
  // The variable is a plain pointer or a guarded one (QPointer).
  template <class TForm>
  void AddForm(TForm*& variable) {
    AddFormInto<TForm>(variable);
  }
  template <class TForm>
  void AddForm(QPointer<TForm>& variable) {
    AddFormInto<TForm>(variable);
  }
  // Creates the forms added so far, in the order they were added.
  void CreateForms();
  // The first form created, nullptr before.
  QWidget* MainForm() const;
  // The forms created, in creation order (a form destroyed elsewhere is a null entry); the
  // tests go through every form with it.
  std::vector<QWidget*> Forms() const;

  // Time a hint stays visible and delay before it appears, in milliseconds.
  void SetHintHidePause(int milliseconds);
  int HintHidePause() const { return hintHidePause_; }
  void SetHintPause(int milliseconds);
  int HintPause() const { return hintPause_; }

  // Shows the main form and runs the message loop until the main form has closed (other
  // windows may still be open); the exit code.
  int Run();
  // Handles the events waiting now and returns (called between traces of long loops).
  static void ProcessMessages();

 private:
  using FormAdopter = std::function<void(QWidget* form, std::function<void()> clearVariable)>;
  void AddFormCreator(std::function<void(const FormAdopter&)> creator);

  template <class TForm, class Variable>
  void AddFormInto(Variable& variable) {
    AddFormCreator([&variable](const FormAdopter& adopt) {
      auto* form = new TForm();
      variable = form;
      adopt(form, [&variable, form] {
        if (variable == form) variable = nullptr;
      });
      if constexpr (requires { form->FormCreate(); }) form->FormCreate();
    });
  }

  struct OwnedForm {
    QPointer<QWidget> form;
    std::function<void()> clearVariable;
  };

  std::string title_;
  std::string helpFile_;
  int hintHidePause_;
  int hintPause_;
  std::vector<std::function<void(const FormAdopter&)>> creators_;
  std::vector<OwnedForm> forms_;
  std::unique_ptr<QObject> hintFilter_;
  // Keeps the windows on the screen while this object exists.
  std::unique_ptr<QObject> placementFilter_;
};

}  // namespace platform
