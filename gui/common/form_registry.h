#pragma once
// The program's forms: one instance of each, created on first use and kept until the program
// ends. Asking for a form that is not loaded yet loads it (its constructor runs) without showing
// it, as the forms expect of one another. A form names itself and takes the application context:
//
//     class RunForm : public QDialog {
//     public:
//         static constexpr const char* formName = "runsim";
//         explicit RunForm(AppContext& context);
//     };
//
// and the registry gives it that name as its objectName, so the shell and the tests find it by
// the name the forms use. Forms are owned here: never give one Qt::WA_DeleteOnClose.
#include <QWidget>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace haldrix {

class AppContext;

class FormRegistry {
public:
    explicit FormRegistry(AppContext& context);
    ~FormRegistry();
    FormRegistry(const FormRegistry&) = delete;
    FormRegistry& operator=(const FormRegistry&) = delete;

    template <typename Form>
    Form& form();
    template <typename Form>
    bool isLoaded() const
    {
        return index_.count(std::type_index(typeid(Form))) != 0;
    }
    // The loaded form of that objectName; nullptr when none is loaded.
    QWidget* find(const std::string& objectName) const;

private:
    QWidget* loaded(std::type_index type) const;
    QWidget& keep(std::type_index type, const char* name, std::unique_ptr<QWidget> form);

    AppContext& context_;
    std::vector<std::unique_ptr<QWidget>> forms_;  // in the order they were loaded
    std::unordered_map<std::type_index, std::size_t> index_;
    std::set<std::type_index> loading_;
};

template <typename Form>
Form& FormRegistry::form()
{
    static_assert(std::is_base_of_v<QWidget, Form>, "a form is a widget");
    const std::type_index type(typeid(Form));
    if (QWidget* existing = loaded(type))
        return static_cast<Form&>(*existing);
    if (!loading_.insert(type).second)
        throw std::logic_error(std::string("the form ") + Form::formName + " asked for itself while loading");
    std::unique_ptr<Form> created;
    try {
        created = std::make_unique<Form>(context_);
    } catch (...) {
        loading_.erase(type);
        throw;
    }
    loading_.erase(type);
    return static_cast<Form&>(keep(type, Form::formName, std::move(created)));
}

}  // namespace haldrix
