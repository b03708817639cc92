#pragma once

#include "brindlefen/pControls/cControlBase.h"
#include "brindlefen/pControls/cTextF.h"
#include "platform/text/TextFormat.h"

// The message box. Its callbacks run after it has closed: OnOk by the button or Enter, OnEscClose by Esc.
class cDialog : public cControlBase {
 public:
  static constexpr int BUTTON_OK = 1, BUTTON_CANCEL = 2, BUTTON_YES = 4, BUTTON_NO = 8;

  struct Options {
    Markup text;
    Real width;  // 300 × 150 by default; a long text makes it higher
    Real height;
    int buttons = 0;  // both by default
    bool isModal = false;
    bool isModalFull = false;
    Align textalign = Align::Center;
    Real fontSize;
    Color textColor = 0;
    int border = 0;
    std::optional<Real> x;  // centred by default
    std::optional<Real> y;
    QString name;
    Callback<> OnOk;
    Callback<> OnCancel;
    Callback<> OnEscClose;
  };

  // Empty when a dialog of that name is open already, when one that tells the same and waits for nothing is, or when
  // so many are open that no more are shown.
  static Ref<cDialog> ShowDialog(cMain& main, const Options& options);
  static bool IsDialogOpened(cMain& main, const QString& name);
  // Whether a dialog of these options, its text laid out as it would be, stands within the screen's height.
  static bool FitsTheScreen(const Options& options);

  cDialog(cMain& main, const Options& options);
  ~cDialog() override;

  const Ref<cTextF>& GetText() const { return text_; }
  void Close() { Destroy(); }

 protected:
  bool IsFocusable() const override { return true; }

 private:
  static bool IsSuperfluous(const Container& layer, const Options& options);
  static cTextF::Options TextOptions(const Options& options, double width);
  // As high as the options say, or as a long text makes it.
  static double HeightWith(const Options& options, const cTextF& text);
  void AddButtons(const Options& options, double top);
  void Place(const Options& options);
  void CloseThen(Callback<> answer);

  Ref<cTextF> text_;
  QString notice_;  // the text of a box that waits for nothing
};
