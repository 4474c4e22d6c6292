#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tolvo {

// A two-way binding: read the current value, write a new one. Controls take bindings, never
// the store, so the owner of the value decides what a write means.
template <typename T>
class Binding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Binding(Getter get, Setter set)
        : m_get(std::move(get))
        , m_set(std::move(set)) {}

    T get() const { return m_get(); }
    void set(T value) const { m_set(std::move(value)); }

    // A binding to one field of the bound record: a write reads the record, changes the field
    // and assigns the whole record back, so observers of the record see one change.
    template <typename Field, typename Record = T>
    requires std::is_class_v<Record> Binding<Field> field(Field Record::*member)
    const {
        return Binding<Field>([get = m_get, member] { return get().*member; },
                              [get = m_get, set = m_set, member](Field value) {
                                  T record = get();
                                  record.*member = std::move(value);
                                  set(std::move(record));
                              });
    }

    // A binding over a value the binding itself keeps; for previews, snapshots and tests.
    static Binding constant(T initial) {
        auto value = std::make_shared<T>(std::move(initial));
        return Binding([value] { return *value; }, [value](T next) { *value = std::move(next); });
    }

private:
    Getter m_get;
    Setter m_set;
};

} // namespace tolvo
