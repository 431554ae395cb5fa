#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/binding/DataConverter.h"
#include "core/binding/IDataProvider.h"
#include "core/wiring/IWired.h"
#include "engine/scene/Component.h"

/// Writes values of a provider into widgets whenever they change, even while it is disabled. A change of
/// language binds the enabled ones again, for values that code puts into words.
class DataBinder : public engine::Component, public IWired {
public:
  static constexpr int FlagAll = IDataProvider::AllFlags;
  static constexpr int FlagNone = 0;
  /// The loose end of a binder without a provider, which a part of a screen may be until it is used.
  static constexpr const char* NoProvider = "no provider";

  /// A member found by name. One that was not found reads as none and ignores writes.
  class Wrapper {
  public:
    /// Returns the type of the member's value.
    const engine::Type* Init(const engine::Type* type, std::string_view name);
    const engine::Member* Info() const { return info; }
    bool IsStatic() const { return info && info->isStatic; }
    bool IsPlainCall() const {
      return info && info->kind == engine::Member::Kind::Method && info->parameters.empty();
    }

    engine::Value GetValue(const engine::Value& object) const;
    /// A method without parameters is just called.
    void SetValue(const engine::Value& object, const engine::Value& value) const;
    std::string ToString() const;

  private:
    bool Reaches(const engine::Value& object) const { return info && (IsStatic() || !object.IsNone()); }

    std::string member;
    const engine::Member* info = nullptr;
  };

  /// Members read one after the other.
  struct WrapperChain {
    /// Keeps the links before the first name that is not found.
    void Init(const engine::Type* type, std::span<const std::string> paths);
    /// None as soon as a link gives none.
    engine::Value GetValue(engine::Value data) const;

    std::vector<Wrapper> wrappers;
  };

  /// Where a value goes. In data it is a member reference.
  class Member {
  public:
    Member() = default;
    Member(const Member&) = default;
    Member& operator=(const Member&) = default;
    virtual ~Member() = default;

    /// An empty `reference` means the text on the object that is being read.
    void Read(const engine::Node& place, const std::string& reference, engine::Reader& reader);

    void Init() { wrapper.Init(TargetType(), member); }
    virtual engine::Value Target() const { return target; }
    virtual const engine::Type* TargetType() const;
    bool IsValid() const { return TargetType() && wrapper.Info(); }
    /// Whether a write would arrive; needs no `Init`.
    bool CanWrite() const;

    engine::Value GetValue() const { return wrapper.GetValue(Target()); }
    void SetValue(const engine::Value& value) const { wrapper.SetValue(Target(), value); }
    std::string ToString() const;

    engine::Handle<engine::Object> target;
    std::string member;

  protected:
    Wrapper wrapper;
  };

  /// A member of a provider's data. In data: `{target: ^Shop, member: Pack}`.
  class ProviderMember : public Member {
  public:
    IDataProvider* DataProvider() const { return dynamic_cast<IDataProvider*>(target.Get()); }
    engine::Value Target() const override;
    const engine::Type* TargetType() const override;
    const engine::Type* MemberType() const;
  };

  struct BindingTarget {
    void Init(const engine::Type* type);
    void Bind(const engine::Value& data) const;

    std::vector<std::string> paths;
    Member target;
    DataConverter converter;
    std::vector<std::string> filters;  ///< Narrows the binder's flags, for this target.
    WrapperChain chain;
    int filterFlags = FlagAll;
  };

  /// While one lives, binders that become enabled wait for its end before they bind. That lets a screen be
  /// switched on first and be given its data afterwards.
  class Postponement {
  public:
    Postponement();
    ~Postponement();
    Postponement(const Postponement&) = delete;
    Postponement& operator=(const Postponement&) = delete;
  };

  static void Register(engine::Registry& types);

  void Init();
  void Bind();
  /// Every target, whatever its own filters.
  void Bind(const engine::Value& data) { Bind(FlagAll, data); }
  void Bind(int flags, const engine::Value& data);

  /// The one that data names, else the nearest on or above this object that has what the bindings ask for.
  IDataProvider* FindProvider() const;
  std::vector<std::string> LooseEnds() const override;

private:
  static void Read(DataBinder& binder, const engine::Node& node, engine::Reader& reader);

  void OnCreate() override;
  void OnEnable() override;
  void OnLanguageChanged();
  void OnDataChanged(IDataProvider& source, int flags, const engine::Value&);

  std::string description;
  bool bindOnEnable = true;
  int flag = 1;
  engine::Handle<engine::Object> provider;
  std::vector<BindingTarget> targets;
  engine::Handle<IDataProvider> dataProvider;
};
