#pragma once

#include "platform/display/Stage.h"

// A filled rectangle with a name, added to the parent.
inline Ref<Container> AddBox(Container& parent, const QString& name, const Rect& place, Color color = 0xFFFFFF) {
  auto box = New<Container>();
  box->SetName(name);
  box->Draw().AddRect({0, 0, place.width, place.height}, Fill::Solid(color));
  return parent.AddChild(box, place.x, place.y);
}

// Writes down the events that objects hear, as "name:type".
class EventLog : public Object {
 public:
  void Watch(DisplayObject& object, std::initializer_list<EventType> types, ListenOptions options = {}) {
    for (const EventType type : types) {
      object.On(type, Weak([this](Event& event) {
                  heard_ << event.current->Name() + ':' + QString::fromUtf8(event.type.name.data());
                }),
                options);
    }
  }

  QString Take() { return std::exchange(heard_, {}).join(' '); }

 private:
  QStringList heard_;
};
