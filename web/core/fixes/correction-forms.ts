// The breeding and birth correction forms register themselves here when the pages load.
type CorrectionForm = (id: string) => void;

let breedingForm: CorrectionForm | null = null;
let birthForm: CorrectionForm | null = null;

/** Registers the form that corrects a breeding, given its `bid`. */
export function onFixBreeding(form: CorrectionForm): void {
  breedingForm = form;
}

/** Registers the form that corrects a birth, given its `birthId`. */
export function onFixBirth(form: CorrectionForm): void {
  birthForm = form;
}

export function openBreedingFix(bid: string): void {
  breedingForm?.(bid);
}

export function openBirthFix(birthId: string): void {
  birthForm?.(birthId);
}
