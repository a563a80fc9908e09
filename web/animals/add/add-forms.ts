// The forms the Add page hands eggs and meat batches to; each opens the new record's page when saved.
export type AddFormKind = 'eggs' | 'batch';

/** Opens the form for the species; `opened` takes the new record's uid once it is saved. */
export type AddForm = (species: string, opened: (uid: string) => void) => unknown;

const forms = new Map<AddFormKind, AddForm>();

export function registerAddForm(kind: AddFormKind, form: AddForm): void {
  forms.set(kind, form);
}

export function addForm(kind: AddFormKind): AddForm | undefined {
  return forms.get(kind);
}
