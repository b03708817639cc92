/*
 * Picks one of several matches by copying the target's form and adding an index to the copy.
 */
#include "tools/scenario/Target.h"

Target Target::Nth(int index) const {
  Value picked = form.IsText() ? Value{{"text", form}} : form.Copy();
  picked.Set("nth", index);
  return picked;
}
