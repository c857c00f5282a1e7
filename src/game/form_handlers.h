#pragma once

class Form;

// Gives every control and timer of the laid-out Form the handler that answers it.
void BindFormHandlers(Form& f);
