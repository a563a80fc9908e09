// The reasons offered for a call, in the order the question shows them.
export const CALL_REASONS: readonly string[] = [
  'Sick / Injured', 'Colic', 'Lame', 'Routine / Vaccines', 'Coggins / Papers', 'Farrier', 'Boarding / Billing', 'Other',
];

export const NO_ANSWER = "Didn't get through";
export const MISTAKE = 'Tapped by mistake';
export const OWNER_UPDATE = 'Owner update';
