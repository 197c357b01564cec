// The arithmetic that vectors, quaternions and matrices share, since it goes float by float. Free functions take their
// output first, and it may be one of the inputs.
#pragma once

#include <concepts>

#include "zumi/math/GMhScalar.h"

// Base of a type T that consists of `Count` floats and nothing else.
template <class T, int Count>
struct GMhComponents {
    static constexpr int kCount = Count;

    // In storage order.
    float& operator[](int index) { return *GMhFloatAt(&Self(), index); }
    float operator[](int index) const { return *GMhFloatAt(&Self(), index); }

    void SetZero() {
        Update([](float, int) { return 0.0f; });
    }

    T& operator+=(const T& other) {
        return Update([&](float own, int index) { return own + other[index]; });
    }
    T& operator-=(const T& other) {
        return Update([&](float own, int index) { return own - other[index]; });
    }
    T& operator*=(float factor) {
        return Update([&](float own, int) { return own * factor; });
    }
    T& operator/=(float divisor) {
        return Update([&](float own, int) { return own / divisor; });
    }

    friend T operator+(T a, const T& b) { return a += b; }
    friend T operator-(T a, const T& b) { return a -= b; }
    friend T operator*(T a, float factor) { return a *= factor; }
    friend T operator/(T a, float divisor) { return a /= divisor; }
    friend T operator-(T a) { return a *= -1.0f; }

    // Exact.
    friend bool operator==(const T& a, const T& b) {
        for (int index = 0; index < Count; ++index) {
            if (a[index] != b[index]) return false;
        }
        return true;
    }

protected:
    T& Self() { return static_cast<T&>(*this); }
    const T& Self() const { return static_cast<const T&>(*this); }

private:
    template <class Function>
    T& Update(Function newValue) {
        static_assert(sizeof(T) == Count * sizeof(float));
        for (int index = 0; index < Count; ++index) (*this)[index] = newValue((*this)[index], index);
        return Self();
    }
};

// Adds what has a length: vectors and quaternions.
template <class T, int Count>
struct GMhMeasurable : GMhComponents<T, Count> {
    float Dot(const T& other) const {
        float sum = 0;
        for (int index = 0; index < Count; ++index) sum += (*this)[index] * other[index];
        return sum;
    }
    float LengthSquared() const { return Dot(this->Self()); }
    float Length() const { return GMhSqrt(LengthSquared()); }

    // Within the tolerance, in every component.
    bool IsZero() const {
        for (int index = 0; index < Count; ++index) {
            if (!(GMhAbs((*this)[index]) <= kGMhTolerance)) return false;
        }
        return true;
    }
};

template <class T>
concept GMhValue = std::derived_from<T, GMhComponents<T, T::kCount>>;

template <GMhValue T>
void GMhAdd(T* out, const T& a, const T& b) {
    *out = a + b;
}
template <GMhValue T>
void GMhSubtract(T* out, const T& a, const T& b) {
    *out = a - b;
}
template <GMhValue T>
void GMhNegate(T* out, const T& a) {
    *out = -a;
}
template <GMhValue T>
void GMhDivide(T* out, const T& a, float divisor) {
    *out = a / divisor;
}
// By a scalar, matrix by matrix, vector by matrix or quaternion by quaternion.
template <GMhValue T, class Factor>
void GMhMultiply(T* out, const T& a, const Factor& b) {
    *out = a * b;
}
