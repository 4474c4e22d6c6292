#include "Views/Controls/NumberField.h"

#include "Views/Controls/NumberText.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace tolvo {

namespace {

template <typename T>
bool isUsable(T value) {
    // Not-a-number must never reach the configuration; it is treated as unparsable text.
    if constexpr (std::is_floating_point_v<T>)
        return !std::isnan(value);
    else
        return true;
}

template <typename T>
bool sameValue(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

} // namespace

template <typename T>
NumberField<T>::NumberField(Binding<T> value, ClosedRange<T> range, MainActor& mainActor,
                            NumberFieldOptions<T> options, QWidget* parent)
    : NumberFieldBase(mainActor, options.suffix, options.placeholder, options.step.has_value(),
                      parent)
    , m_value(std::move(value))
    , m_range(range)
    , m_options(std::move(options))
    , m_seenValue(m_value.get()) {
    setEnabled(!m_options.disabled);
    appear();
}

template <typename T>
T NumberField<T>::clamp(T value) const {
    if (value < m_range.lowerBound)
        return m_range.lowerBound;
    if (value > m_range.upperBound)
        return m_range.upperBound;
    return value;
}

template <typename T>
QString NumberField<T>::currentText() const {
    const T value = m_value.get();
    return m_options.formatter ? m_options.formatter(value) : plainNumberText(value);
}

template <typename T>
void NumberField<T>::writeParsed(const QString& trimmed) {
    const std::optional<T> parsed = parseNumber<T>(trimmed);
    if (!parsed || !isUsable(*parsed))
        return;
    // Written even when equal to the stored number: the caller's setter runs on every commit.
    m_value.set(clamp(*parsed));
}

template <typename T>
void NumberField<T>::adjust(int direction) {
    if (!m_options.step)
        return;
    const T step = *m_options.step;
    const T amount = direction > 0 ? step : T{} - step;
    const T current = m_value.get();
    if constexpr (std::is_integral_v<T>) {
        // The sum of a stored value near a 64-bit end and a step must not wrap around.
        T sum{};
        if (__builtin_add_overflow(current, amount, &sum))
            sum = amount > 0 ? m_range.upperBound : m_range.lowerBound;
        m_value.set(clamp(sum));
    } else {
        // A stored not-a-number stays unstepped rather than be written back.
        const T sum = current + amount;
        if (isUsable(sum))
            m_value.set(clamp(sum));
    }
}

template <typename T>
bool NumberField<T>::takeValueChange() {
    const T now = m_value.get();
    if (sameValue(now, m_seenValue))
        return false;
    m_seenValue = now;
    return true;
}

template class NumberField<double>;
template class NumberField<std::int64_t>;

} // namespace tolvo
