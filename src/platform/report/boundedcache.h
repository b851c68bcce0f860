#pragma once

#include <QHash>
#include <QVariant>
#include <bit>

// Results kept by key while a report is prepared: the same dates, codes and
// amounts come back on every page. Emptied when it reaches its limit, so a
// listing of values that never repeat does not hold them all.
template <class Key, class Value> class BoundedCache
{
public:
    explicit BoundedCache(qsizetype limit) : mLimit(limit) {}

    const Value *find(const Key &key) const
    {
        const auto it = mItems.constFind(key);
        return it == mItems.constEnd() ? nullptr : &*it;
    }
    const Value &insert(const Key &key, Value value)
    {
        if (mItems.size() >= mLimit)
            mItems.clear();
        return *mItems.insert(key, std::move(value));
    }
    void clear() { mItems.clear(); }

private:
    QHash<Key, Value> mItems;
    qsizetype mLimit;
};

// `compute(value)`, kept by the double's bits when the value is a double
// (an amount column repeats its values down a listing); computed every time
// for any other value.
template <class Value, class Compute>
Value byDouble(BoundedCache<quint64, Value> &cache, const QVariant &value, Compute compute)
{
    if (value.typeId() != QMetaType::Double || value.isNull())
        return compute(value);
    const auto bits = std::bit_cast<quint64>(value.toDouble());
    if (const Value *known = cache.find(bits))
        return *known;
    return cache.insert(bits, compute(value));
}
