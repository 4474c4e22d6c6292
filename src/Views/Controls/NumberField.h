#pragma once

#include "Toolkit/Binding.h"
#include "Views/Controls/ClosedRange.h"
#include "Views/Controls/NumberFieldBase.h"
#include "Views/Controls/NumberFieldOptions.h"

#include <cstdint>

namespace tolvo {

// The program's one numeric input, for doubles (decimal fields) and 64-bit integers. The bound
// value changes only on a commit of the typed text or a chevron click, and only to a number
// within `range`; text that gives no usable number is reverted in place.
template <typename T>
class NumberField final : public NumberFieldBase {
public:
    NumberField(Binding<T> value, ClosedRange<T> range, MainActor& mainActor,
                NumberFieldOptions<T> options = {}, QWidget* parent = nullptr);

    T clamp(T value) const;

protected:
    QString currentText() const override;
    void writeParsed(const QString& trimmed) override;
    void adjust(int direction) override;
    bool takeValueChange() override;

private:
    Binding<T> m_value;
    ClosedRange<T> m_range;
    NumberFieldOptions<T> m_options;
    T m_seenValue;
};

extern template class NumberField<double>;
extern template class NumberField<std::int64_t>;

} // namespace tolvo
