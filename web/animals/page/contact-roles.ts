// Who a call from an animal's page went to, by the role of the number.
export const CONTACT_ROLES: Readonly<Record<string, string>> = {
  vet: 'Vet', vet2: 'Back-up vet', farrier: 'Farrier', owner: 'Owner', alt: 'Second contact', insurer: 'Insurance',
};
