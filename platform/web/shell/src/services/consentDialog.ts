// The consent dialog, built as DOM from the elements the game sends. Paragraphs take the limited
// markup of markup.ts; titles and labels are plain text.
import { withText } from '../module';
import type { Deliver } from './delivery';
import { appendMarkup } from './markup';
import { button, element, openOverlay } from './overlay';

export interface ConsentToggle {
  id: string;
  label: string;
  value: boolean;
}

export interface ConsentDialogSpec {
  title: string;
  paragraphs: string[];
  toggles: ConsentToggle[];
  buttons: { id: string; label: string }[];
}

export class ConsentDialog {
  constructor(
    private readonly root: HTMLElement,
    private readonly deliver: Deliver,
  ) {}

  show(request: number, spec: ConsentDialogSpec): void {
    const overlay = openOverlay(this.root, 'consent', spec.title || 'Consent');
    const panel = element('div', 'tv-consent-panel');
    panel.appendChild(element('h2', 'tv-consent-title', spec.title));
    for (const p of spec.paragraphs ?? []) {
      const para = element('p', 'tv-consent-text');
      appendMarkup(para, p);
      panel.appendChild(para);
    }
    const boxes: [ConsentToggle, HTMLInputElement][] = [];
    for (const t of spec.toggles ?? []) {
      const row = element('label', 'tv-consent-toggle');
      const box = element('input', 'tv-consent-switch');
      box.type = 'checkbox';
      box.setAttribute('role', 'switch');
      box.checked = !!t.value;
      box.dataset.toggle = t.id;
      row.append(box, element('span', 'tv-consent-label', t.label));
      panel.appendChild(row);
      boxes.push([t, box]);
    }
    const actions = element('div', 'tv-consent-actions');
    for (const b of spec.buttons ?? []) {
      const el = button('tv-consent-button', b.label, () => {
        const answer = {
          buttonId: b.id,
          toggles: boxes.map(([t, box]) => ({ id: t.id, label: t.label, value: box.checked })),
        };
        overlay.remove();
        const text = JSON.stringify(answer);
        this.deliver((m) => withText(m, [text], (p, l) => m._tv_consent_done(request, p, l)));
      });
      el.dataset.button = b.id;
      actions.appendChild(el);
    }
    panel.appendChild(actions);
    overlay.appendChild(panel);
    actions.querySelector('button')?.focus({ preventScroll: true });
  }
}
