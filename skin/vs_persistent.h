#pragma once
// Base of the store's value objects: an owner callback that hears of changes,
// and an update counter that holds the report back until the outermost
// EndUpdate, so a bracket of many changes reaches the owner once.

#include <functional>

namespace sonari {

class TVsPersistent {
  public:
    using ChangeCallback = std::function<void()>;

    TVsPersistent() = default;
    // A copy is a new object: it has no owner yet and no open bracket.
    TVsPersistent(const TVsPersistent&) {}
    TVsPersistent& operator=(const TVsPersistent&) { return *this; }
    virtual ~TVsPersistent() = default;

    void SetOnChange(ChangeCallback callback) { m_onChange = std::move(callback); }

    void BeginUpdate() { ++m_updateCount; }
    // Reports a change whether or not anything changed inside the bracket;
    // only the outermost one reaches the owner.
    void EndUpdate();
    int UpdateCount() const { return m_updateCount; }

  protected:
    void Changed();

  private:
    ChangeCallback m_onChange;
    int m_updateCount = 0;
};

// Holds an update bracket open for a scope, also when an exception leaves it.
class UpdateBracket {
  public:
    explicit UpdateBracket(TVsPersistent& target) : m_target(target) { m_target.BeginUpdate(); }
    ~UpdateBracket() { m_target.EndUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

  private:
    TVsPersistent& m_target;
};

}  // namespace sonari
