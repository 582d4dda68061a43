#include "common/form_registry.h"

namespace haldrix {

FormRegistry::FormRegistry(AppContext& context) : context_(context) {}

FormRegistry::~FormRegistry()
{
    // A form may reach forms loaded before it while it goes, so the last loaded goes first.
    while (!forms_.empty())
        forms_.pop_back();
}

QWidget* FormRegistry::loaded(std::type_index type) const
{
    const auto it = index_.find(type);
    return it == index_.end() ? nullptr : forms_[it->second].get();
}

QWidget& FormRegistry::keep(std::type_index type, const char* name, std::unique_ptr<QWidget> form)
{
    form->setObjectName(QString::fromLatin1(name));
    index_.emplace(type, forms_.size());
    forms_.push_back(std::move(form));
    return *forms_.back();
}

QWidget* FormRegistry::find(const std::string& objectName) const
{
    const QString name = QString::fromLatin1(objectName.data(), static_cast<qsizetype>(objectName.size()));
    for (const auto& form : forms_)
        if (form->objectName() == name)
            return form.get();
    return nullptr;
}

}  // namespace haldrix
