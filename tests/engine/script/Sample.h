// The classes of the sample package: one of every shape that real packages bind.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/script/Binding.h"
#include "zumi/Utility/GUtWeak.h"

int tolua_sample_open(lua_State* state);
int tolua_extension_open(lua_State* state);

struct Point {
    static inline int living = 0;

    explicit Point(float first = 0) : x(first) { ++living; }
    Point(const Point& other) : x(other.x) { ++living; }
    Point& operator=(const Point&) = default;
    ~Point() { --living; }
    Point operator+(const Point& other) const { return Point(x + other.x); }

    float x;
};

struct Segment {
    Point end;
};

// Stands first among bases, so that casts to the others have to move the address.
struct Padding {
    virtual ~Padding() = default;
    int unused[4] = {};
};

struct Shape : GUtWeakTarget {
    int GetId() const { return id; }
    const Point& GetCenter() const { return center; }
    void SetCenter(const Point& point) { center = point; }
    Shape* GetPartner() const { return partner; }
    void SetPartner(Shape* shape) { partner = shape; }
    std::string Join(std::string first, const char* second) const { return first + second; }
    bool IsNull(const char* required, const char* optional) const { return !required && !optional; }
    bool Advance(int& cursor) const { return ++cursor; }
    void Throw() const { throw std::runtime_error("out of chalk"); }

    int id = 0;
    unsigned short key = 0;
    Point center;
    GUtWeak<Shape> partner;
};

struct Circle : Padding, Shape {
    float radius = 2;
};

// No package describes it, so scripts get it as an opaque object.
enum class Tread { Smooth };

// A C++ subclass of Circle that the package registers as its sibling.
struct Wheel : Circle {
    Tread GetTread() const { return Tread::Smooth; }

    int spokes = 12;
};

// Rows cannot be followed: they outlive the scripts.
struct Row {
    virtual ~Row() = default;
    int rowId = 7;
};

struct PriceRow : Padding, Row {
    int price = 30;
};

struct StockRow : Row {};

inline Shape* gShape = nullptr;
inline Row* gRow = nullptr;

inline Row* FindPriceRow() {
    return gRow;
}
inline int IdOf(const Shape& shape) {
    return shape.id;
}
