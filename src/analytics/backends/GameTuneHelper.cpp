/*
 * Starts the offer-tuning service, puts one question to it with three priced offers, and logs its
 * events and answers. Use is the step that tells the service an answer was acted on, and it needs
 * OfferAnswer to be set.
 */
#include "analytics/backends/GameTuneHelper.h"

#include "core/logging/Logger.h"
#include "economy/cities/Cities.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

void GameTuneHelper::Initialize() {
  Logger::Log<GameTuneHelper>("Initializing...");
  // The callbacks keep the bare format pointer beyond this call, so it must be a string literal or
  // live as long.
  const auto logAs = [](const char* format) {
    return [format](const std::string& name) { Logger::Log("GameTuneListener", format, name); };
  };
  Service::Initialize(platform::Current().settings->Text("offerTuning.projectId"), true,
                      {.onAppStart = [] { Logger::Log("GameTuneListener", "OnAppStartEvent"); },
                       .onQuestion = logAs("OnQuestionEvent: {0}"),
                       .onReward = logAs("OnRewardEvent: {0}"),
                       .onUse = logAs("OnUseEvent: {0}")});
  Service::Ask(CreateOfferQuestion());
}

GameTuneHelper::Service::Question GameTuneHelper::CreateOfferQuestion() {
  // "cheap", for example, carries price 0.99, 50 diamonds and a time skip of 2.
  const auto offer = [](const char* name, double price, double diamonds, double timeSkip) {
    return Service::Alternative{name, {{"price", price}, {"diamond", diamonds}, {"time_skip", timeSkip}}};
  };
  return {.name = OfferQuestion,
          .answerType = "NewUntilUsed",
          .alternatives = {offer("cheap", 0.99, 50, 2), offer("middle", 4.99, 250, 3),
                           offer("expensive", 14.99, 10500, 5)},
          .onAnswered = OnAnswered};
}

void GameTuneHelper::OnAnswered(const Service::Answer& answer) {
  Logger::Log<GameTuneHelper>("OnAnswered: name={0}, id={1}, value={2}, group={3}, model={4}", answer.name,
                              answer.id, answer.value, answer.treatmentGroup, answer.modelName);
}

void GameTuneHelper::Use(const std::string& question) {
  if (!OfferAnswer) return Logger::Error<GameTuneHelper>("No Answer to Use ({0})", question);
  // Attributes go to the service before the answer is used, and an empty set is not sent.
  if (const auto attributes = GetUserAttributes(); !attributes.empty())
    Service::SetUserAttributes(attributes);
  Service::Use(*OfferAnswer);
}

standins::Parameters GameTuneHelper::GetUserAttributes() {
  // Before the cities are ready the result is empty, which makes Use go on without attributes.
  if (Cities::Ready()) return Cities::AttributesForGameTune();
  Logger::Error<GameTuneHelper>("Cities are not ready");
  return {};
}
