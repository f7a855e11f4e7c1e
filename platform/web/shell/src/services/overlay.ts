// The page's own full-screen layers (advert, store sheet, consent dialog), above the stage. While
// one is open the stage gets no input.

export function openOverlay(root: HTMLElement, kind: string, label: string): HTMLDivElement {
  const overlay = document.createElement('div');
  overlay.className = `tv-overlay tv-${kind}`;
  overlay.setAttribute('role', 'dialog');
  overlay.setAttribute('aria-modal', 'true');
  overlay.setAttribute('aria-label', label);
  // Keys typed into a layer are not game keys.
  overlay.addEventListener('keydown', (e) => e.stopPropagation());
  root.appendChild(overlay);
  return overlay;
}

export function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  className: string,
  text?: string,
): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  el.className = className;
  if (text !== undefined) el.textContent = text;
  return el;
}

export function button(className: string, text: string, onClick: () => void): HTMLButtonElement {
  const b = element('button', className, text);
  b.type = 'button';
  b.addEventListener('click', onClick, { once: true });
  return b;
}
